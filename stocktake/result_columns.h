// Which columns of a result layout hold quantities: every layout ends with
// incoming, outgoing and current stock, and a by-time list with opening
// stock has 期初数量 before 入库数量 and 期末数量 after 当前库存; the other
// columns are texts (date, numbers and names of goods and locations). The
// window, its print, its export and the front end all align and type cells
// by their titles, with this one rule.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace stocktake {

inline bool IsQuantityTitle(std::string_view title) {
  return title == "期初数量" || title == "入库数量" || title == "出库数量" || title == "当前库存" ||
         title == "期末数量";
}

inline bool IsQuantityColumn(const std::vector<std::string>& titles, size_t column) {
  return column < titles.size() && IsQuantityTitle(titles[column]);
}

// The list's column format: quantities right-aligned (1), texts left (0).
inline int ResultColumnFormat(const std::vector<std::string>& titles, size_t column) {
  return IsQuantityColumn(titles, column) ? 1 : 0;
}

}  // namespace stocktake
