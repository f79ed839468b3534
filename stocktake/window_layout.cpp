#include "stocktake/window_layout.h"

#include "host/host_services.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/window.h"

namespace stocktake {

void LayoutStocktakeWindow(ui::Window& window) {
  host::Breadcrumb("1001_053_1001_005");
  ArrangeStocktakeControls(window);
}

void ArrangeStocktakeControls(ui::Window& window) {
  auto* category = window.find<ui::ComboBox>("组合框_类别");
  ui::Control* dateTo = window.findControl("日期框_至");
  ui::Control* run = window.findControl("超级按钮_统计");
  ui::Control* close = window.findControl("超级按钮_关闭");
  ui::Control* print = window.findControl("超级按钮_打印");
  ui::Control* pageBar = window.findControl("外形框_外形");
  ui::Control* list = window.findControl("超级列表框_统计");
  ui::Control* select = window.findControl("超级按钮_选择");
  ui::Control* selection = window.findControl("编辑框_部门");
  if (!category || !dateTo || !run || !close || !print || !pageBar || !list || !select || !selection)
    return;
  const int W = window.clientWidth();
  const int H = window.clientHeight();

  // Each step reads the positions earlier steps have set.
  if (category->selectedIndex() == 0) run->move(dateTo->left() + dateTo->width() + 5, category->top());
  else run->move(W - run->width() - 8, run->top());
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
}

}  // namespace stocktake
