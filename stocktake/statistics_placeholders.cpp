// Temporary bodies until the statistics run, the pickers and the name
// look-up arrive; they do nothing and find nothing.
#include "stocktake/goods_name_lookup.h"
#include "stocktake/selection_pick.h"
#include "stocktake/statistics_run.h"

namespace stocktake {

void RunStatistics() {}
void PickSelection() {}
std::optional<std::string> LookUpGoodsName(const std::string&, const std::string&) {
  return std::string();
}

}  // namespace stocktake
