#include <windows.h>

#include "platform/library_loader.h"

namespace platform {

std::string OwnDirectory() {
  HMODULE self = nullptr;
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                              GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCSTR>(&OwnDirectory), &self))
    return std::string();
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(self, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return std::string();
  std::string dir(path, n);
  const auto slash = dir.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : dir.substr(0, slash + 1);
}

void KeepOwnBinaryLoaded() {
  HMODULE self = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<LPCSTR>(&KeepOwnBinaryLoaded), &self);
}

LibraryHandle LoadSiblingLibrary(const std::string& name, std::string* error) {
  const std::string file = name + ".dll";
  const std::string dir = OwnDirectory();
  if (!dir.empty()) {
    if (HMODULE h = LoadLibraryExA((dir + file).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH))
      return h;
  }
  HMODULE h = LoadLibraryA(file.c_str());
  if (!h && error) *error = file + ": cannot be loaded (error " + std::to_string(GetLastError()) + ")";
  return h;
}

void* FindRoutine(LibraryHandle library, const char* gbkName) {
  if (!library || !gbkName) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), gbkName));
}

}  // namespace platform
