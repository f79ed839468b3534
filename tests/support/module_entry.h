// The module as a host reaches it: libstocktake.so loaded by file name from
// beside the test program, its entry routine found by its GBK name and
// called on the material tables, as the demo's host does.
#pragma once

#include <cstdint>
#include <string>

#include "module/export_names.h"
#include "platform/library_loader.h"
#include "platform/status.h"
#include "platform/text_encoding.h"

namespace testsupport {

// The module's entry routine, or why the module or its routine is missing.
inline platform::Result<ModuleEntryRoutine> LoadModuleEntry() {
  const platform::Result<platform::LibraryHandle> module = platform::LoadSiblingLibrary("stocktake");
  if (!module) return module.error();
  auto entry =
      reinterpret_cast<ModuleEntryRoutine>(platform::FindRoutine(*module, MODULE_ROUTINE_ENTRY));
  if (!entry) return platform::Error::NotFound("the module has no entry routine");
  return entry;
}

// The window on cl_rk, cl_rkmx, kqgl_lygl, kqgl_lyglmx for operator 0001;
// returns when it has closed, with the routine's result.
inline int32_t OpenOnMaterialTables(ModuleEntryRoutine entry, int32_t connection) {
  const std::string item = platform::Utf8ToGbk("货位");
  return entry(connection, "0001", "cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx", item.c_str());
}

}  // namespace testsupport
