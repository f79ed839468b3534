// Temporary bodies until the statistics run and the pickers
// arrive; they do nothing and find nothing.
#include "stocktake/selection_pick.h"
#include "stocktake/statistics_run.h"

namespace stocktake {

void RunStatistics() {}
void PickSelection() {}

}  // namespace stocktake
