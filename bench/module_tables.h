// Points the module at one generated table set, as an entry call with those
// tables would, so the statistics run on them. Connection and employee are
// the caller's to set.
#pragma once

#include "bench/host_table_generator.h"

namespace bench {

// The four tables and the extra master table's date field into ModuleGlobals.
void UseTables(const TableSet& set);

}  // namespace bench
