// The result list of StocktakeWindow, one page at a time, and the page bar's
// handlers. Each handler moves the Pager and then rebuilds the list from
// scratch with ShowCurrentPage: all rows and columns go, the columns of the
// selected category come back, and the rows of the page CurrentPageNumber
// (paging/page_rule.h) are written. All of them act on the open
// StocktakeWindow and do nothing beyond their breadcrumb when none is open.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "stocktake/statistic_category.h"

namespace stocktake {

// The cell texts of result rows [first, last) (0-based, `last` clamped to
// the result) in the layout of `rule`, as ShowCurrentPage lists them: by
// time and by location from the by-time result if it holds rows, otherwise
// from the by-location result; by goods number from the by-goods result.
// By time, a row whose name look-up fails (or without a goods table) is left
// out; given `unnamed`, a row whose look-up failed is kept with an empty name
// instead and its goods number added there. Quantities in plain decimal; the
// last cell is incoming minus outgoing.
std::vector<std::vector<std::string>> ResultRowCells(const CategoryRule& rule, size_t first,
                                                     size_t last,
                                                     std::vector<std::string>* unnamed = nullptr);

// Shows page CurrentPageNumber (0 counts as 1) in the layout of the selected
// category. By time: one goods-name look-up per row; a row whose look-up
// fails (or whose master table has no goods table) is left out. Enables
// `超级按钮_统计` at the end.
void ShowCurrentPage();

// Removes all rows, then the columns from last to first.
void ClearResultList();

// The by-goods-number layout of the current page.
void ShowGoodsPage();

// `超级按钮_首页`, `超级按钮_上页`, `超级按钮_下页`, `超级按钮_尾页` clicked.
void FirstPageClicked();
void PreviousPageClicked();
void NextPageClicked();
void LastPageClicked();
// `组合框_跳到` chosen: the item "0" does nothing; any other item goes to the
// page in its item value.
void JumpChosen();

}  // namespace stocktake
