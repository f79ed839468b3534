// Count sheets and variance reports as tables: titles, the cells of each
// row, which columns hold quantities. The same table goes to the terminal,
// CSV, JSON and, laid out as a report, to PDF (stock_count_report.h).
#pragma once

#include <string>
#include <vector>

#include "statistics/stock_count.h"

namespace stocktake {

struct StockTable {
  std::vector<std::string> titles;
  std::vector<int> widths;     // list pixels, as a list would show them
  std::vector<bool> quantity;  // per column
  std::vector<std::vector<std::string>> rows;
};

// 货位, 商品编号, 商品名称, 规格 and 单位 (as the sections were read with),
// 账面数量 (not when blind), 实盘数量 and 差异, the last two empty to write in.
// With several sections, all their lines in order.
StockTable CountSheetTable(const std::vector<CountSheetSection>& sections, bool blind);

// 货位, 商品编号, 商品名称, 账面数量, 实盘数量, 差异, 盘点结果.
StockTable VarianceTable(const VarianceReport& report);

}  // namespace stocktake
