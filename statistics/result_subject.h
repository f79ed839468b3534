// What a listed result is of, in one line, for the readers of its print and
// its workbook: the category, the period or the day counted up to, and the
// locations or goods picked. The window, its print and export, and the
// batch front end's report and workbook all write this one line.
//
//   按时间类别显示　从 2024-04-01 至 2024-04-30
//   按货位显示　截至 2024-03-31　货位：HW01 一号库、HW04 原料区
//   按商品编号显示　不限日期　商品：CL0001 冷轧钢板、CL0005 铜排　查找：钢
#pragma once

#include <string>
#include <vector>

#include "statistics/statistic_category.h"
#include "statistics/statistics_sides.h"
#include "statistics/stock_rows.h"

namespace stocktake {

struct ResultSubject {
  StatisticCategory category = StatisticCategory::None;
  DateRange range;      // by time
  std::string asOfDay;  // by location and by goods: "" for every document
  // By location and by goods: what was picked, in pick order (number and
  // name of each).
  std::vector<StockRow> picks;
  std::string filter;  // the list's 查找, "" for none
};

// A long pick names its first kSubjectPicksNamed items and says how many
// there are ("… 等 25 项"), so the line stays a line.
inline constexpr size_t kSubjectPicksNamed = 8;

// "" for no category.
std::string SubjectLine(const ResultSubject& subject);

}  // namespace stocktake
