// Standard input, output and error of a program that opens a database
// connection. A descriptor the caller left closed would be the next one
// handed out: the connection's socket would become standard output, and the
// program's output would be sent to the server.
#pragma once

namespace tools {

struct ClosedDescriptors {
  bool input = false, output = false, error = false;
};

// Opens every closed one of descriptors 0 to 2 on /dev/null, so that nothing
// else can take it, and says which were closed. Call first thing in main().
ClosedDescriptors HoldStandardDescriptors();

}  // namespace tools
