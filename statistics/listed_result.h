// The whole result of a statistics run as the window lists it (the column
// titles and every row's cell texts, as the page display writes them), and
// what the user does with it besides paging: sort by a column, find rows by
// goods (or location) number or name, total the quantities. Plain values and
// functions, no Qt and no database: the window, its export and the tests
// share them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace stocktake {

struct ListedResult {
  std::vector<std::string> titles;
  std::vector<int> widths;  // the list's column widths in pixels
  std::vector<std::vector<std::string>> rows;  // each as long as titles
};

// How the listed result is shown. Sorting is stable: rows that compare equal
// keep the collection order; quantities compare as numbers, texts in the
// order a TextOrder gives (the window's: pinyin, ui/text_collation.h), by
// their characters' code points without one.
struct ListChoice {
  int sortColumn = -1;  // -1: the collection order
  bool descending = false;
  std::string filter;   // "" shows every row
};

// A heading clicked: the first click sorts ascending, the second
// descending, the third gives the collection order back. Another column
// starts again at ascending.
ListChoice WithHeadingClicked(ListChoice choice, int column);

// The columns the find box searches: the number and the name, the two text
// columns before the first quantity and any 规格 and 单位 (a by-time row's
// date is not searched).
std::vector<size_t> SearchedColumns(const std::vector<std::string>& titles);

// True when the filter is empty or one of the searched cells holds it;
// Latin letters match either case.
bool RowMatches(const std::vector<std::string>& row, const std::vector<std::string>& titles,
                const std::string& filter);

// The rank of each text in the order texts sort in (equal ranks for texts
// that sort together).
using TextOrder = std::function<std::vector<uint32_t>(const std::vector<std::string>&)>;

// Indices of the rows shown, in the order shown.
std::vector<size_t> ShownRowIndices(const ListedResult& result, const ListChoice& choice,
                                    const TextOrder& textOrder = {});

// A copy holding only the rows shown, in the order shown.
ListedResult ShownRows(const ListedResult& result, const ListChoice& choice, const TextOrder& textOrder = {});

// In units of stock_quantity.h; a sum past the range is held at its end.
struct QuantityTotals {
  int64_t in = 0;
  int64_t out = 0;
  int64_t stock = 0;
  size_t rows = 0;
  // Only for a list with 期初数量 and 期末数量.
  bool withOpening = false;
  int64_t opening = 0;
  int64_t closing = 0;
  bool overflowed = false;  // a sum was held at the end of the range

  // Adds one row's figures to the sums (0 for the openings of a list
  // without them).
  void AddRow(int64_t rowIn, int64_t rowOut, int64_t rowStock, int64_t rowOpening, int64_t rowClosing);
};

// Sums of the quantity columns over `rows` (indices into result.rows).
QuantityTotals TotalsOf(const ListedResult& result, const std::vector<size_t>& rows);
QuantityTotals TotalsOf(const ListedResult& result);

// The line under the list, quantities as FormatQuantity writes them (a sum
// held at the range's end as 超出范围): "合计 4 行：入库数量 122，出库数量 14，当前库存 108";
// with a filter, each figure of the filtered rows over the whole result's,
// as the page bar counts: "筛选 3/4 行：入库数量 22/122，...". With opening
// stock 期初数量 comes first and 期末数量 last.
std::string TotalsLine(const QuantityTotals& all, const QuantityTotals* filtered);

// The same totals as a row of `result`'s columns, for an export: "合计 4 行"
// in the first column, each quantity column's total as FormatQuantity writes
// it (超出范围 where held), the other columns empty, as the print's statistics
// row leaves texts unsummed. Empty when the list shows no totals line (no
// 当前库存 column).
std::vector<std::string> TotalsRow(const ListedResult& result);

}  // namespace stocktake
