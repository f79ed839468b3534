// The whole result of one batch run as the window lists it: the window's
// column titles and, per row, its cell texts. Quantity cells are marked, so
// that writers can align them or write them as numbers.
#pragma once

#include <string>
#include <vector>

#include "stocktake/result_columns.h"

namespace tools {

struct ResultCell {
  std::string text;
  bool quantity = false;
};

struct ResultTable {
  std::vector<std::string> titles;
  std::vector<int> widths;  // the window's column widths in pixels
  std::vector<std::vector<ResultCell>> rows;  // each as long as titles
  // Which columns hold quantities; empty for the window's layouts, whose
  // last three do.
  std::vector<bool> quantityColumns;
};

inline bool IsQuantityColumn(const ResultTable& table, size_t column) {
  if (!table.quantityColumns.empty())
    return column < table.quantityColumns.size() && table.quantityColumns[column];
  return stocktake::IsQuantityColumn(column, table.titles.size());
}

}  // namespace tools
