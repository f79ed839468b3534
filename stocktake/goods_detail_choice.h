// 规格 and 单位: two boxes that add the goods table's fields of those names
// to the list after 商品名称 (by time and by goods number; by location lists
// no goods), and so to its export, its print and the count sheet. Off the
// first time, as the host's lists show neither; a goods table without such
// a field leaves its column blank.
#pragma once

#include "statistics/result_columns.h"

namespace stocktake {

class StocktakeWindow;

// Adds the boxes to a new StocktakeWindow; a click lists the page again
// with or without the column at once, a sort by another column kept.
void AddGoodsDetailChoice(StocktakeWindow& window);

// In the bottom row after 千分位, before the totals line, while that line
// keeps room for its count and first figure; where it would not (by
// location and by goods at the first width, any category near the smallest)
// in the free stretch of the category's line, if they fit there. Called
// after the other arrangements.
void ArrangeGoodsDetailChoice(StocktakeWindow& window);

GoodsDetails GoodsDetailsTicked(const StocktakeWindow& window);

// Ticks the boxes as remembered (before any result is listed).
void SetGoodsDetailChoice(StocktakeWindow& window, GoodsDetails details);

}  // namespace stocktake
