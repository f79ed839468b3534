#include "stocktake/window_layout.h"

#include "host/host_codes.h"
#include "host/host_services.h"
#include "stocktake/as_of_choice.h"
#include "stocktake/count_sheet_button.h"
#include "stocktake/exact_quantity_choice.h"
#include "stocktake/goods_detail_choice.h"
#include "stocktake/opening_stock_choice.h"
#include "stocktake/stocktake_window.h"

namespace stocktake {

void LayoutStocktakeWindow(StocktakeWindow& window) {
  host::Breadcrumb(host::code::kWindowResized);
  ArrangeStocktakeControls(window);
}

void ArrangeStocktakeControls(StocktakeWindow& window) {
  StocktakeControls& c = window.controls;
  ui::Control *category = c.category, *dateTo = c.dateTo, *run = c.run, *close = c.close,
              *print = c.print, *pageBar = c.pageBar, *list = c.list, *select = c.select,
              *selection = c.selection;
  const int W = window.clientWidth();
  const int H = window.clientHeight();
  RestoreDateRangePlace(window);

  // Each move reads the positions the ones before it have set.
  if (c.category->selectedIndex() == 0) run->move(dateTo->left() + dateTo->width() + 5, category->top());
  // On the category's line in every category, also when the window opens
  // straight into one that picks (统计's design top is 4 px lower).
  else run->move(W - run->width() - 8, category->top());
  close->move(W - close->width() - 8, H - close->height() - 8);
  print->move(close->left() - print->width() - 5, H - close->height() - 8);
  pageBar->move(W - pageBar->width() - 8, print->top() - pageBar->height());
  // The height is measured from the list's top before it moves.
  list->setGeometry({8, category->top() + category->height() + 5, W - 16, pageBar->top() - list->top()});
  select->move(run->left() - select->width() - 5, category->top());
  selection->setGeometry({category->left() + category->width() + 5,
                          category->top() + category->height() - selection->height(),
                          select->left() - category->left() - category->width() - 10,
                          selection->height()});
  if (pageBar->left() <= list->left()) pageBar->move(list->left(), pageBar->top());
  ArrangeCountSheetButton(window);
  ArrangeResultListTools(window);
  ArrangeOpeningStockChoices(window);
  ArrangeAsOfChoice(window);
  ArrangeExactQuantityChoice(window);
  ArrangeGoodsDetailChoice(window);
}

}  // namespace stocktake
