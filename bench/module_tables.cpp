#include "bench/module_tables.h"

#include "module/module_globals.h"

namespace bench {

void UseTables(const TableSet& set) {
  ModuleGlobals& g = Globals();
  g.MasterTable = set.master;
  g.DetailTable = set.detail;
  g.ExtraMasterTable = set.extraMaster;
  g.ExtraDetailTable = set.extraDetail;
  g.ExtraDateField = set.extraDateField;
}

}  // namespace bench
