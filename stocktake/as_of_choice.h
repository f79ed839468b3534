// 按日期 in the by-location and by-goods categories: ticked, 至 and a date of
// its own (日期框_按日期, apart from the by-time range, so choosing a day
// here never turns that range round) show beside 选择 and the run counts
// only the documents dated up to that day (the whole day, whatever a
// document's time); 盘点表 then gives the book as of that day too. 从 stays
// hidden, since nothing before a day is left out. Off the first time;
// unticked, those categories look as they always did, and by time never
// shows the box.
#pragma once

#include <string>

#include "platform/calendar_date.h"
#include "statistics/context.h"

namespace stocktake {

class StocktakeWindow;

// Adds the box to a new StocktakeWindow and connects it.
void AddAsOfChoice(StocktakeWindow& window);

// Puts 透明标签_至 back where the date range has it unless 按日期 has it
// beside 选择. Called first in the window's layout, which
// places 统计 after the date range by time.
void RestoreDateRangePlace(StocktakeWindow& window);

// The box on the row above, left of 导出 (placed before this); with 按日期
// ticked, 至 and the day's date left of 选择 and 编辑框_部门 narrowed to leave
// them room. Called last in the window's layout.
void ArrangeAsOfChoice(StocktakeWindow& window);

bool AsOfTicked(const StocktakeWindow& window);
void SetAsOfChoice(StocktakeWindow& window, bool ticked);

// The day the selected category counts up to: 日期框_按日期's date with
// 按日期 ticked in the by-location and by-goods categories, otherwise none
// ("").
std::string AsOfDay(const StocktakeWindow& window);

// 日期框_按日期's date, ticked or not, and setting it (an impossible date
// changes nothing).
platform::CalendarDate AsOfDate(const StocktakeWindow& window);
void SetAsOfDate(StocktakeWindow& window, const platform::CalendarDate& day);

// The window's context under `rule` with that day: what a run of the
// selected category counts on, a value of the run. The window's own context
// keeps neither.
Context CountingContext(const StocktakeWindow& window, QuantityRule rule);

}  // namespace stocktake
