// What StocktakeWindow's creation sets up: page size, the kg_rk rule, the
// theme, the by-time arrangement, the empty jump list and the Pager's start,
// all inside the close guard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stocktake {

class StocktakeWindow;

// The created handler of StocktakeWindow: the close guard goes on, the page
// size comes from the host's 页数, kg_rk loses 按货位显示, the theme is
// applied, by time is selected and arranged, the page bar starts empty and
// is bound to the Pager; then the user may close the window.
void StocktakeWindowCreated(StocktakeWindow& window);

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

// "页数" as the host configuration gives it: its leading number truncated
// toward zero; no number gives 0.
int32_t PageSizeFromConfig(const std::string& text);

}  // namespace stocktake
