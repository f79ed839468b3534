// A statistics run: the start every run makes, the category's engine over
// the window's results, and `超级按钮_统计`'s handler around them. The
// window and the batch front end run statistics through the same two
// functions, StartRun and RunStatistic.
#pragma once

#include "platform/status.h"
#include "stocktake/context.h"
#include "stocktake/fast_statistics.h"
#include "stocktake/statistic_category.h"
#include "stocktake/statistics_sides.h"
#include "stocktake/stock_rows.h"

namespace stocktake {

class StocktakeWindow;

// What every run empties at its start, whatever its category: the by-time
// rows and the locations' quantities (the picked locations stay).
void StartRun(CategoryResults& results);

// The engine of `rule`'s category: by time over `range`, by location and by
// goods number over the picked rows in `results`. The category's rows of
// `results` are replaced when the run completes (by time: only when it
// found rows); a cancelled run (kCancelled) leaves them as they are. The
// result tells the rows and the statements that failed.
platform::Result<StockRows> RunStatistic(const Context& context, const CategoryRule& rule,
                                         const DateRange& range, CategoryResults& results,
                                         const RunProgress& progress = {});

// `超级按钮_统计` clicked.
void RunStatistics(StocktakeWindow& window);

}  // namespace stocktake
