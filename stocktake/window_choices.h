// What StocktakeWindow remembers between openings, per user: the category,
// the two dates, the last pick of each picking category, the sort, the
// columns ticked for print and the check boxes beside the dates and picks.
// Kept in the settings store beside the print settings
// (platform/settings_store.h: crash-safe, read tolerantly), under names of
// their own that the print settings never use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/settings_store.h"

namespace stocktake {

struct WindowChoices {
  int32_t category = 0;  // selected index of 组合框_类别
  platform::CalendarDate from;
  platform::CalendarDate to;
  // The picker's answer behind 编辑框_部门, for the categories at index 1
  // and 2 (location ids or goods numbers joined by ","); "" for none.
  std::string pick1;
  std::string pick2;
  int32_t sortColumn = -1;  // -1: the collection order
  bool descending = false;
  // Titles of the columns ticked in the print dialog at its last 打印预览.
  std::vector<std::string> printedColumns;
  // By time: 含期初期末 and 含无发生额商品.
  bool withOpening = false;
  bool allGoods = false;
  // By location and by goods number: 按日期, and its day.
  bool asOfDate = false;
  platform::CalendarDate asOfDay;
  // 保留小数: quantities to four decimal places.
  bool exact = false;
  // The window's client size when not maximised (0: the design size), and
  // whether it was maximised.
  int32_t width = 0;
  int32_t height = 0;
  bool maximised = false;
  // 千分位: the list's quantities with thousands separators.
  bool thousands = false;
  // 规格 and 单位: the goods table's fields as columns of the list.
  bool specification = false;
  bool unit = false;
  bool operator==(const WindowChoices&) const = default;
};

// The stored choices. The first time, and for dates that are missing or no
// real day, the range is the first to the last day of `today`'s month, and
// 按日期's day the range's last.
WindowChoices LoadWindowChoices(const platform::CalendarDate& today);

// `notice`: what the store says of a damaged file it kept a copy of (the
// print settings in it are kept too), for the window to show.
platform::Result<platform::SavedSettings> SaveWindowChoices(const WindowChoices& choices);

}  // namespace stocktake
