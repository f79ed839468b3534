#include <dlfcn.h>
#include <link.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <climits>
#include <string_view>

#include "platform/library_loader.h"

namespace platform {

Result<LibraryHandle> OpenSiblingLibrary(const std::string& name);
bool OwnBinaryIsTheProgram();

bool OwnBinaryIsTheProgram() {
  // The program's headers lie in the program's own image.
  Dl_info own{}, program{};
  return dladdr(reinterpret_cast<void*>(&OwnBinaryIsTheProgram), &own) != 0 &&
         dladdr(reinterpret_cast<void*>(getauxval(AT_PHDR)), &program) != 0 &&
         own.dli_fbase == program.dli_fbase;
}

std::string OwnDirectory() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&OwnDirectory), &info) == 0 || !info.dli_fname)
    return std::string();
  std::string path = info.dli_fname;
  // Linked into a program rather than a library, the loader knows only the
  // name the program was started by: a bare name found on PATH, or a link
  // such as /usr/bin/stocktake. Its own file is where its neighbours are.
  if (OwnBinaryIsTheProgram()) {
    char target[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", target, sizeof target - 1);
    if (n > 0) path.assign(target, static_cast<size_t>(n));
  }
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void KeepOwnBinaryLoaded() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&KeepOwnBinaryLoaded), &info) == 0 || !info.dli_fname) return;
  // Already loaded, so this only marks it; the extra reference is given back.
  if (void* self = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(self);
}

namespace {

// The library at `file` loaded, or dlerror's reason.
Result<LibraryHandle> Opened(const std::string& file) {
  if (void* h = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) return h;
  const char* why = dlerror();
  return Error::Unavailable(why ? std::string(why) : file + ": not found");
}

}  // namespace

Result<LibraryHandle> OpenSiblingLibrary(const std::string& name) {
  const std::string file = "lib" + name + ".so";
  std::string dir = OwnDirectory();
  if (!dir.empty()) {
    if (void* h = dlopen((dir + file).c_str(), RTLD_NOW | RTLD_LOCAL)) return h;
  }
  return Opened(file);
}

void* FindRoutine(LibraryHandle library, const char* gbkName) {
  if (!library || !gbkName) return nullptr;
  return dlsym(library, gbkName);
}

namespace {

struct LoadedSearch {
  const std::string* fileName;
  std::string path;
};

int MatchLoaded(dl_phdr_info* info, size_t, void* data) {
  auto* search = static_cast<LoadedSearch*>(data);
  if (!info->dlpi_name || !*info->dlpi_name) return 0;
  std::string_view path = info->dlpi_name;
  const auto slash = path.rfind('/');
  std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::string& wanted = *search->fileName;
  // libx.so also names the versioned libx.so.3 a program links.
  if (file == wanted || (file.size() > wanted.size() && file.substr(0, wanted.size()) == wanted &&
                         file[wanted.size()] == '.')) {
    search->path = std::string(path);
    return 1;
  }
  return 0;
}

}  // namespace

LibraryHandle FindLoadedLibrary(const std::string& fileName) {
  if (fileName.empty() || fileName.find('/') != std::string::npos) return nullptr;
  LoadedSearch search{&fileName, {}};
  if (!dl_iterate_phdr(MatchLoaded, &search)) return nullptr;
  return dlopen(search.path.c_str(), RTLD_NOW | RTLD_NOLOAD);
}

Result<LibraryHandle> LoadLibraryFile(const std::string& path) { return Opened(path); }

void ReleaseLibrary(LibraryHandle library) {
  if (library) dlclose(library);
}

std::string LibraryPath(LibraryHandle library) {
  link_map* map = nullptr;
  if (!library || dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name)
    return std::string();
  return map->l_name;
}

}  // namespace platform
