#include "platform/library_loader.h"

#include <dlfcn.h>

namespace platform {

std::string OwnDirectory() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&OwnDirectory), &info) == 0 || !info.dli_fname)
    return std::string();
  std::string path = info.dli_fname;
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void KeepOwnBinaryLoaded() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&KeepOwnBinaryLoaded), &info) == 0 || !info.dli_fname) return;
  // Already loaded, so this only marks it; the extra reference is given back.
  if (void* self = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(self);
}

LibraryHandle LoadSiblingLibrary(const std::string& name, std::string* error) {
  const std::string file = "lib" + name + ".so";
  std::string dir = OwnDirectory();
  if (!dir.empty()) {
    if (void* h = dlopen((dir + file).c_str(), RTLD_NOW | RTLD_LOCAL)) return h;
  }
  void* h = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h && error) {
    const char* why = dlerror();
    *error = why ? why : (file + ": not found");
  }
  return h;
}

void* FindRoutine(LibraryHandle library, const char* gbkName) {
  if (!library || !gbkName) return nullptr;
  return dlsym(library, gbkName);
}

}  // namespace platform
