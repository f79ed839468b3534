// The three routines the host calls, exported under their GBK names. They
// convert at the boundary and never let an exception out: the host is not
// C++ and would not survive one.
#include <cstdint>
#include <cstdio>
#include <exception>

#include "module/entry_routine.h"
#include "module/export_names.h"
#include "module/information_texts.h"
#include "module/module_globals.h"
#include "platform/export.h"
#include "platform/text_encoding.h"

STOCKTAKE_EXPORT int32_t STOCKTAKE_CALL StocktakeEntry(
    int32_t connection, const char* employee, const char* master, const char* detail,
    const char* extraMaster, const char* extraDetail, const char* categoryItem)
    STOCKTAKE_SYMBOL(MODULE_ROUTINE_ENTRY);
STOCKTAKE_EXPORT const char* STOCKTAKE_CALL StocktakeVersionInfo()
    STOCKTAKE_SYMBOL(MODULE_ROUTINE_VERSION_INFO);
STOCKTAKE_EXPORT const char* STOCKTAKE_CALL StocktakeInterfaceInfo()
    STOCKTAKE_SYMBOL(MODULE_ROUTINE_INTERFACE_INFO);

namespace {

void ReportEscaped(const char* routine, const char* what) {
  std::fprintf(stderr, "stocktake: %s stopped by an internal error: %s\n", routine, what);
}

}  // namespace

int32_t STOCKTAKE_CALL StocktakeEntry(int32_t connection, const char* employee,
                                      const char* master, const char* detail,
                                      const char* extraMaster, const char* extraDetail,
                                      const char* categoryItem) {
  try {
    // Copies made before anything runs: the caller's buffers need to live
    // only for the call.
    module::EntryArguments args;
    args.connection = connection;
    args.employee = platform::GbkToUtf8(employee);
    args.master = platform::GbkToUtf8(master);
    args.detail = platform::GbkToUtf8(detail);
    args.extraMaster = platform::GbkToUtf8(extraMaster);
    args.extraDetail = platform::GbkToUtf8(extraDetail);
    args.categoryItem = platform::GbkToUtf8(categoryItem);
    return module::RunEntry(args);
  } catch (const std::exception& e) {
    ReportEscaped("entry routine", e.what());
  } catch (...) {
    ReportEscaped("entry routine", "unknown");
  }
  return 0;
}

const char* STOCKTAKE_CALL StocktakeVersionInfo() {
  try {
    module::EnsureInitialised();
    ModuleGlobals& g = Globals();
    // Made once and never changed: the pointer stays good for as long as
    // the module is loaded.
    if (g.VersionInfoText.empty())
      g.VersionInfoText = platform::Utf8ToGbk(module::VersionInformationText());
    return g.VersionInfoText.c_str();
  } catch (...) {
    return "";
  }
}

const char* STOCKTAKE_CALL StocktakeInterfaceInfo() {
  try {
    module::EnsureInitialised();
    ModuleGlobals& g = Globals();
    if (g.InterfaceInfoText.empty())
      g.InterfaceInfoText = platform::Utf8ToGbk(module::InterfaceDeclarationText());
    return g.InterfaceInfoText.c_str();
  } catch (...) {
    return "";
  }
}
