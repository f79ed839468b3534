// The result list of StocktakeWindow, one page at a time, and the page bar's
// handlers. Each handler moves the Pager and then rebuilds the list from
// scratch with ShowCurrentPage: all rows and columns go, the columns of the
// selected category come back, and the rows of the Pager's current page
// (paging/page_rule.h) are written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "stocktake/context.h"
#include "stocktake/statement_channels.h"
#include "stocktake/statistic_category.h"
#include "stocktake/stock_rows.h"
#include "stocktake/window_creation.h"

namespace stocktake {

class StocktakeWindow;

// The rows the layout of `rule` lists: by goods number the goods rows; by
// time and by location the by-time rows if there are any, otherwise the
// location rows.
const std::vector<StockRow>& ListedRows(const CategoryResults& results, const CategoryRule& rule);

// How the by-time rows' goods names are looked up: one statement per row,
// as a page of the window does, or in batches (LookUpGoodsNames) for a list
// of every row (the window's whole result, the front end). The names are the
// same.
enum class NameLookUps { kPerRow, kBatched };

// The cell texts of `rows` [first, last) (0-based, `last` clamped) in the
// layout of `rule`, as ShowCurrentPage lists them. By time, a row whose name
// look-up fails (or without a goods table) is left out; given `unnamed`, a
// row whose look-up failed is kept with an empty name instead and its goods
// number added there. The look-ups are noted in `log`. Quantities as
// FormatQuantity writes them (whole numbers under the whole rule, up to four
// decimals under the exact one); 当前库存 is incoming minus outgoing. By time with `opening`, the
// layout of TimeColumnsWithOpening: the goods item's opening stock (0 when it
// has none) before the incoming, its closing stock after the current stock.
std::vector<std::vector<std::string>> ResultRowCells(
    const Context& context, const CategoryRule& rule, const std::vector<StockRow>& rows, size_t first,
    size_t last, StatementLog& log, std::vector<std::string>* unnamed = nullptr,
    NameLookUps lookUps = NameLookUps::kPerRow, const StockByGoods* opening = nullptr);

// The columns the window lists for `category` after the last run.
const ColumnLayout& ListedColumns(const CategoryResults& results, StatisticCategory category);

// Shows the Pager's current page (0 counts as 1, and stays 1) in the layout
// of the selected category; by time with one goods-name look-up per row.
// Enables `超级按钮_统计` at the end. Returns how many look-ups failed.
int ShowCurrentPage(StocktakeWindow& window);

// Removes all rows, then the columns from last to first.
void ClearResultList(StocktakeWindow& window);

// `超级按钮_首页`, `超级按钮_上页`, `超级按钮_下页`, `超级按钮_尾页` clicked.
void FirstPageClicked(StocktakeWindow& window);
void PreviousPageClicked(StocktakeWindow& window);
void NextPageClicked(StocktakeWindow& window);
void LastPageClicked(StocktakeWindow& window);
// `组合框_跳到` chosen: the item "0" does nothing; any other item goes to the
// page in its item value.
void JumpChosen(StocktakeWindow& window);

}  // namespace stocktake
