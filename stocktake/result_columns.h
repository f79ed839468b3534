// Which columns of a result layout hold quantities. Every layout ends with
// incoming, outgoing and current stock; the columns before them are texts
// (date, numbers and names of goods and locations). The window, its print,
// its export and the front end all align and type cells by this rule.
#pragma once

#include <cstddef>

namespace stocktake {

inline constexpr size_t kQuantityColumnCount = 3;

inline bool IsQuantityColumn(size_t column, size_t columnCount) {
  return column < columnCount && column + kQuantityColumnCount >= columnCount;
}

// The list's column format: quantities right-aligned (1), texts left (0).
inline int ResultColumnFormat(size_t column, size_t columnCount) {
  return IsQuantityColumn(column, columnCount) ? 1 : 0;
}

}  // namespace stocktake
