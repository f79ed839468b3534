// Connection options shared by the two programs that open a connection of
// their own and hand it to the module's code: stocktake-host and the batch
// front end `stocktake`. Plain C++, no Qt: the host program is not a Qt
// program.
//
// The password is never an argument: it comes from the [client] group of
// the usual option files (or the file named by --defaults-file) or from the
// environment variable STOCKTAKE_PASSWORD, and it is never printed.
#pragma once

#include <mysql.h>

#include <array>
#include <string>
#include <vector>

namespace hostkit {

struct ConnectionOptions {
  std::string socket;        // Unix socket; wins over host and port
  std::string host;          // server name or address
  unsigned port = 0;         // 0: the client library's default
  std::string user;          // empty: from the option files, else the login name
  std::string database;      // empty: from the option files
  std::string defaultsFile;  // an option file read instead of the usual ones
  std::string charset = "gbk";  // "gbk" or "utf8mb4"
  // Master, detail, extra master, extra detail, as the host would pass them.
  std::array<std::string, 4> tables = {"cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx"};
  std::string categoryItem = "货位";
  std::string employee = "0001";
};

enum class OptionResult {
  NotMine,  // argv[i] is no connection option; the caller may know it
  Taken,    // consumed; i now points at the last argument used
  Bad,      // a connection option with a missing or invalid value; see error
};

// Looks at argv[i] (and its value, if it takes one).
OptionResult ParseConnectionOption(int argc, char** argv, int& i, ConnectionOptions& options,
                                   std::string& error);

// Help lines for the options above, for a program's usage text.
extern const char kConnectionOptionsUsage[];

// Opens the connection the options describe, in the requested character
// set. Null on failure, with a one-line reason naming the server and user
// (never the password).
MYSQL* OpenConnection(const ConnectionOptions& options, std::string& error);

// "a,b,c" -> {"a", "b", "c"}; every part is kept, empty ones too.
std::vector<std::string> SplitAt(const std::string& text, char separator);

}  // namespace hostkit
