// The columns of each category's result layout, and which of them hold
// quantities: every layout ends with
// incoming, outgoing and current stock, and a by-time list with opening
// stock has 期初数量 before 入库数量 and 期末数量 after 当前库存; count sheets
// and variances hold 账面数量, 实盘数量 and 差异; the other
// columns are texts (date, numbers and names of goods and locations). A
// stock card lists 入库数量, 出库数量 and 结存数量 (the balance). The
// window, its print, its export and the front end all align and type cells
// by their titles, with this one rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stocktake {

// Titles and widths of one category's list columns.
struct ColumnLayout {
  std::vector<std::string> titles;
  std::vector<int32_t> widths;
};
const ColumnLayout& TimeColumns();
// By time with opening stock: 期初数量 before 入库数量, 期末数量 after 当前库存.
const ColumnLayout& TimeColumnsWithOpening();
const ColumnLayout& LocationColumns();
const ColumnLayout& GoodsColumns();

// 规格 and 单位 of the goods table, shown after 商品名称 when asked for (both
// off by default: the host's lists have neither). A layout without 商品名称
// (by location) lists no goods and gets neither.
inline constexpr char kTitleSpecification[] = "规格";
inline constexpr char kTitleUnit[] = "单位";
struct GoodsDetails {
  bool specification = false;
  bool unit = false;
  bool any() const { return specification || unit; }
  bool operator==(const GoodsDetails&) const = default;
};
ColumnLayout WithGoodsDetails(const ColumnLayout& layout, GoodsDetails details);

inline bool IsQuantityTitle(std::string_view title) {
  return title == "期初数量" || title == "入库数量" || title == "出库数量" || title == "当前库存" ||
         title == "期末数量" || title == "结存数量" || title == "账面数量" || title == "实盘数量" ||
         title == "差异";
}

inline bool IsQuantityColumn(const std::vector<std::string>& titles, size_t column) {
  return column < titles.size() && IsQuantityTitle(titles[column]);
}

// The list's column format: quantities right-aligned (1), texts left (0).
inline int ResultColumnFormat(const std::vector<std::string>& titles, size_t column) {
  return IsQuantityColumn(titles, column) ? 1 : 0;
}

}  // namespace stocktake
