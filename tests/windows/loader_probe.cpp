// A DLL that looks up a sibling through the platform loader from its own
// folder, as the module does from the host's folder.
#include "platform/library_loader.h"

extern "C" void* ProbeSibling(const char* name) {
  const platform::Result<platform::LibraryHandle> sibling = platform::LoadSiblingLibrary(name);
  return sibling ? *sibling : nullptr;
}
