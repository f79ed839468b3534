// What StocktakeWindow offers around its result list besides paging: sort by
// clicking a heading (again for descending, a third time or 原顺序 for the
// collection order), the find box above the list, the totals line and 导出
// under it. They act on the whole result: the page bar counts the rows
// shown and the pages follow the sorted, filtered order.
//
// The whole result's cells are only built (by time: the names looked up in
// batches, each row's name the one its page would show) once a sort, a
// filter, an export or a print asks for them, and kept until the result
// changes; the plain list pages as before, one look-up per row.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "statistics/listed_result.h"
#include "statistics/result_export.h"

namespace ui {
class Window;
}

namespace stocktake {

class StocktakeWindow;

// The window's sort and filter, and the whole result's cells once built.
struct ResultListState {
  ListChoice choice;
  // The list shows a run's result; a pick alone, a cancelled run or a new
  // category leave nothing to sort, find, total or export.
  bool listed = false;
  std::optional<ListedResult> whole;  // dropped when the result changes
  std::vector<size_t> shown;          // indices into whole->rows, in the order shown
  // The page the list shows, as it was drawn from: what 当前页 prints.
  ListedResult page;
  // The sorted column's title as the list last showed it: a run with other
  // columns (含期初期末 ticked since) sorts by the column of that title.
  std::string sortTitle;
};

// Adds the controls to a new StocktakeWindow and connects them.
void AddResultListTools(StocktakeWindow& window);

// Places them: 导出, 原顺序 and the find box at the top right, the totals
// line in the bottom row left of 打印. Called after the window's own layout.
void ArrangeResultListTools(StocktakeWindow& window);

// A statistics run ended: the sort and filter apply to the new result, the
// page bar counts what is shown, the totals are recounted.
void ResultReplaced(StocktakeWindow& window);
// The list was emptied (a new pick; a category change, which also drops the
// sort, as the columns differ); the filter stays.
void ResultCleared(StocktakeWindow& window, bool dropSort = false);

// The list's columns changed (规格 or 单位 ticked): the whole result is
// built anew when asked for, the page shows again in the new layout, sorted
// by `sortColumn` (-1: the collection order).
void ResultColumnsChanged(StocktakeWindow& window, int sortColumn);

// While a sort or filter is on: the cells of shown rows [first, last) and how
// many rows are shown; nullopt when the list shows the plain result.
std::optional<std::vector<std::vector<std::string>>> ChosenRowCells(const StocktakeWindow& window,
                                                                    size_t first, size_t last);
std::optional<size_t> ChosenRowCount(const StocktakeWindow& window);

// Sorts by `column` (-1: the collection order), as restored choices ask.
void ApplySort(StocktakeWindow& window, int column, bool descending);

// The whole result as shown (sorted, filtered), with the list's titles.
ListedResult ShownResult(StocktakeWindow& window);

// What the shown result is of (result_subject.h), its filter included; ""
// before the first run that listed rows.
std::string ShownSubjectLine(const StocktakeWindow& window);

// Asks for the file (Excel, or CSV with a byte order mark; `dialogTitle`,
// `suggestedName`) and writes `rows`, telling the user how it went in a box
// over `window`, the window exported from. The workbook takes `frame`.
void ExportListed(const ListedResult& rows, const std::string& dialogTitle, const std::string& suggestedName,
                  const ui::Window& window, const WorkbookFrame& frame = {});

// 导出 clicked: asks for the file (Excel, or CSV with a byte order mark) and
// writes the rows shown.
void ExportClicked(StocktakeWindow& window);

}  // namespace stocktake
