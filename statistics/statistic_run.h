// A statistics run: the start every run makes and the category's engine
// over the results. The window and the batch front end run statistics
// through the same two functions, StartRun and RunStatistic.
#pragma once

#include "platform/status.h"
#include "statistics/context.h"
#include "statistics/batched_statistics.h"
#include "statistics/statistic_category.h"
#include "statistics/statistics_sides.h"
#include "statistics/stock_rows.h"

namespace stocktake {

// What every run empties at its start, whatever its category: the by-time
// rows and the locations' quantities (the picked locations stay).
void StartRun(CategoryResults& results);

// The engine of `rule`'s category: by time over `range`, by location and by
// goods number over the picked rows in `results`. The category's rows of
// `results` are replaced when the run completes (by time: only when it
// found rows); a cancelled run (kCancelled) leaves them as they are. The
// result tells the rows and the statements that failed.
platform::Result<StockRows> RunStatistic(const Context& context, const CategoryRule& rule,
                                         const DateRange& range, CategoryResults& results);

}  // namespace stocktake
