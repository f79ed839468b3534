// 盘点表 beside 打印 in the by-location and by-goods categories: the count
// sheet of the picked locations or goods items, as of today (with 按日期, as
// of 至's day), written as a PDF where the user says, with the saved print
// settings.
#pragma once

#include <optional>
#include <string>

#include "statistics/count_entry.h"

namespace stocktake {

class StocktakeWindow;

// Adds the button, and 盘点录入 (count_entry_window.h) beside it, to a new
// StocktakeWindow and connects them.
void AddCountSheetButton(StocktakeWindow& window);

// Left of 打印 (盘点录入 left of it), shown only where there is a pick to count. Called after the
// window's own layout.
void ArrangeCountSheetButton(StocktakeWindow& window);

// What 盘点表 and 盘点录入 count: the picks of the by-location or by-goods
// category as of the day the list counts up to, by the rule 保留小数 sets,
// and the table the goods' names come from. nullopt in another category,
// and when nothing is picked (the user told so, under `caption`).
struct CountPicks {
  CountScope scope;
  QuantityRule rule = QuantityRule::kWhole;
  std::string goodsTable;
};
std::optional<CountPicks> PicksToCount(const StocktakeWindow& window, const char* caption);

// 盘点表 clicked.
void CountSheetClicked(StocktakeWindow& window);

}  // namespace stocktake
