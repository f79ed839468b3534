// Calling convention and symbol export for every routine that crosses a
// library boundary by name (the module's three routines, the host's sibling
// routines, the connection table).
#pragma once

#if defined(_WIN32) && !defined(_WIN64)
#define STOCKTAKE_CALL __stdcall
#else
#define STOCKTAKE_CALL
#endif

#if defined(_WIN32)
// On Windows the .def file alone decides what leaves the DLL, under the GBK
// names and ordinals the host expects: __declspec(dllexport) would add the
// C names beside them (decorated as StocktakeEntry@28 on 32 bits).
#define STOCKTAKE_EXPORT extern "C"
#define STOCKTAKE_SYMBOL(gbkName)
#else
#define STOCKTAKE_EXPORT extern "C" __attribute__((visibility("default")))
// The exported symbol is the GBK byte string itself, as a host looks it up.
#define STOCKTAKE_SYMBOL(gbkName) __asm__(gbkName)
#endif
