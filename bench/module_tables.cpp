#include "bench/module_tables.h"

namespace bench {

stocktake::Context ContextFor(const TableSet& set, int32_t connection) {
  stocktake::Context c = stocktake::MakeContext(connection, "0001", set.master, set.detail,
                                                set.extraMaster, set.extraDetail, "");
  c.extraDateField = set.extraDateField;
  return c;
}

}  // namespace bench
