// Loading of the host's sibling libraries and their routines by file and
// routine name. A library is looked up as lib<name>.so (<name>.dll on
// Windows) in the directory of the library holding this code first, then on
// the platform's normal search path.
#pragma once

#include <string>

#include "platform/status.h"

namespace platform {

// Directory (with trailing separator) of the binary that holds this code:
// the module's own directory when linked into the module.
std::string OwnDirectory();

// Keeps the binary that holds this code loaded until the process ends, even
// when its loader unloads it (dlclose, FreeLibrary); a later load gets the
// same copy back, with its state. For code that has handed pointers into
// its image to a library that outlives it.
void KeepOwnBinaryLoaded();

// Opaque handle of a loaded library; null when it could not be loaded.
using LibraryHandle = void*;

// Loads lib<name>.so / <name>.dll (never null), or the loader's reason why
// not (kUnavailable). The binary holding this code takes one reference per
// library, however often it asks, and gives them all back when it is
// unloaded.
Result<LibraryHandle> LoadSiblingLibrary(const std::string& name);

// Address of the routine with that exact (GBK) name; null when missing.
void* FindRoutine(LibraryHandle library, const char* gbkName);

// A library the process has loaded already, by its file name without folder
// (case-insensitive on Windows; on Linux "libx.so" also finds "libx.so.3"),
// with a reference of the caller's own; null when none of that name is
// loaded. Never loads anything.
LibraryHandle FindLoadedLibrary(const std::string& fileName);

// Loads a library file by path (or by name on the search path), with a
// reference of the caller's own (never null), or the loader's reason why not
// (kUnavailable).
Result<LibraryHandle> LoadLibraryFile(const std::string& path);

// Gives back a reference from FindLoadedLibrary or LoadLibraryFile.
void ReleaseLibrary(LibraryHandle library);

// Full path of the file a loaded library came from ("" when unknown).
std::string LibraryPath(LibraryHandle library);

}  // namespace platform
