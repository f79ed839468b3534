#include "module/entry_routine.h"

#include "host/host_services.h"
#include "module/information_texts.h"
#include "module/module_globals.h"
#include "stocktake/stocktake_window.h"

namespace module {

void RecordEntryArguments(const EntryArguments& args) {
  ModuleGlobals& g = Globals();
  g.Connection = args.connection;
  g.EmployeeNo = args.employee;
  g.MasterTable = args.master;
  g.DetailTable = args.detail;
  g.ExtraMasterTable = args.extraMaster;
  g.ExtraDetailTable = args.extraDetail;
  g.CategoryItem = args.categoryItem;
}

int32_t RunEntry(const EntryArguments& args) {
  EnsureInitialised();
  // The breadcrumb still carries the previous call's employee number.
  host::Breadcrumb("1001_053_1002_003");

  // Recorded before any check: a refused call overwrites them all the same.
  RecordEntryArguments(args);

  if (args.connection == 0 || args.employee.empty()) {
    host::ShowCodedMessage(args.connection, "001_1000_00057", "");
    return 0;
  }
  if (host::CheckVersionRequirement(args.connection, VersionRequirementText()) == 0) return 0;

  // No window could open (no display): nothing was done for the user.
  if (!stocktake::ShowStocktakeWindowModal()) return 0;
  return 1;
}

}  // namespace module
