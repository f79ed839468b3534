// The sections of a count sheet read from the database: the book of the
// picked locations (or goods items), the goods names, a heading per pick.
// The window's 盘点表 button and `stocktake count-sheet` share it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/status.h"
#include "statistics/context.h"
#include "statistics/stock_count.h"

namespace stocktake {

struct CountSheetPick {
  std::string key;   // location number or goods number
  std::string name;  // location name; for goods "" to look it up
};

// One section per pick, in order, headed "货位：HW01 一号库" or
// "商品：CL0001 冷轧钢板"; names of goods, and the details asked for, from
// `goodsTable`, in the same look-up.
platform::Result<std::vector<CountSheetSection>> ReadCountSheet(
    const Context& context, StockKey key, const std::vector<CountSheetPick>& picks,
    const platform::CalendarDate& asOf, QuantityRule rule, const std::string& goodsTable,
    GoodsDetails details = {});

}  // namespace stocktake
