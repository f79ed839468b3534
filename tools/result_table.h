// The whole result of one batch run as the window lists it: the window's
// column titles and, per row, its cell texts. Quantity cells are marked, so
// that writers can align them or write them as numbers.
#pragma once

#include <string>
#include <vector>

#include "statistics/result_columns.h"

namespace tools {

struct ResultCell {
  std::string text;
  bool quantity = false;
};

struct ResultTable {
  std::vector<std::string> titles;
  std::vector<int> widths;  // the window's column widths in pixels
  std::vector<std::vector<ResultCell>> rows;  // each as long as titles
};

// Quantities are told by their titles, as the window's views tell them.
inline bool IsQuantityColumn(const ResultTable& table, size_t column) {
  return stocktake::IsQuantityColumn(table.titles, column);
}

// A table of cell texts with its titles and widths, `isQuantity(column)`
// marking the quantity cells.
template <typename IsQuantity>
ResultTable ResultTableOfTexts(const std::vector<std::string>& titles, const std::vector<int>& widths,
                               const std::vector<std::vector<std::string>>& rows, IsQuantity isQuantity) {
  ResultTable table;
  table.titles = titles;
  table.widths = widths;
  for (const auto& row : rows) {
    auto& cells = table.rows.emplace_back();
    for (size_t c = 0; c < row.size(); ++c) cells.push_back({row[c], isQuantity(c)});
  }
  return table;
}

}  // namespace tools
