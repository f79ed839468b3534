#include "platform/library_loader.h"

#include <map>
#include <mutex>

namespace platform {

// The platform's own lookup of lib<name>.so / <name>.dll (library_loader_*).
Result<LibraryHandle> OpenSiblingLibrary(const std::string& name);
// Whether this code is linked into the program itself rather than a library.
bool OwnBinaryIsTheProgram();

namespace {

// Every sibling this binary loaded, one reference each. At namespace scope,
// so it is destroyed after every function-local static of the binary: no
// code of ours that might still call a sibling runs after the release.
struct SiblingTable {
  std::mutex mutex;
  std::map<std::string, LibraryHandle> loaded;
  ~SiblingTable() {
    // A program's table goes only when the process ends, which unmaps
    // everything anyway; unloading libraries (Qt with the module) during
    // exit would only run their teardown among half-finished others.
    if (OwnBinaryIsTheProgram()) return;
    for (auto& entry : loaded) ReleaseLibrary(entry.second);
  }
};
SiblingTable siblings;

}  // namespace

Result<LibraryHandle> LoadSiblingLibrary(const std::string& name) {
  std::lock_guard lock(siblings.mutex);
  auto found = siblings.loaded.find(name);
  if (found != siblings.loaded.end()) return found->second;
  Result<LibraryHandle> library = OpenSiblingLibrary(name);
  if (library) siblings.loaded.emplace(name, *library);
  return library;
}

}  // namespace platform
