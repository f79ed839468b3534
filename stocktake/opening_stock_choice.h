// 含期初期末 and 含无发生额商品 beside the dates of the by-time category: the
// list then has 期初数量 before 入库数量 and 期末数量 after 当前库存, and with
// the second box also the goods items with an opening balance but nothing
// moved in the period. Both off the first time, so the list stays as it was.
#pragma once

namespace stocktake {

class StocktakeWindow;

// Adds the boxes to a new StocktakeWindow and connects them.
void AddOpeningStockChoices(StocktakeWindow& window);

// Above the dates, left of 导出, by time only. Called after the window's own
// layout and the result list tools.
void ArrangeOpeningStockChoices(StocktakeWindow& window);

// What the boxes say; the second counts only with the first.
bool WithOpeningTicked(const StocktakeWindow& window);
bool AllGoodsTicked(const StocktakeWindow& window);

// Sets the boxes as remembered.
void SetOpeningStockChoices(StocktakeWindow& window, bool withOpening, bool allGoods);

}  // namespace stocktake
