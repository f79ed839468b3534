#include "stocktake/exact_quantity_choice.h"

#include <algorithm>

#include "stocktake/result_list_tools.h"
#include "stocktake/stocktake_window.h"
#include "ui/widgets/check_box.h"

namespace stocktake {

void AddExactQuantityChoice(StocktakeWindow& w) {
  auto* box = w.add<ui::CheckBox>(kExactQuantitiesBox, "", {8, 0, 70, 18});
  box->setCaption("保留小数");
  box->setToolTip("数量按四位小数精确统计，不再逐行取整；下次统计时生效");
}

void ArrangeExactQuantityChoice(StocktakeWindow& w) {
  ui::Control* box = w.findControl(kExactQuantitiesBox);
  if (!box) return;
  const ui::Control* pageBar = w.controls.pageBar;
  const int left = w.controls.list->left();
  if (pageBar->left() >= left + box->width()) {
    box->move(left, pageBar->top() + (pageBar->height() - box->height()) / 2);
    return;
  }
  // Narrower than designed, the page bar takes the whole row: the box goes
  // to the start of the bottom row, before the totals line.
  const ui::Control* print = w.controls.print;
  box->move(left, print->top() + (print->height() - box->height()) / 2);
  if (ui::Control* totals = w.findControl(kTotalsLabel)) {
    const ui::Rect r = totals->geometry();
    const int start = box->left() + box->width() + 4;
    totals->setGeometry({start, r.top, std::max(0, r.left + r.width - start), r.height});
  }
}

bool ExactQuantitiesTicked(const StocktakeWindow& w) { return ui::IsTicked(w, kExactQuantitiesBox); }

void SetExactQuantityChoice(StocktakeWindow& w, bool exact) { ui::SetTicked(w, kExactQuantitiesBox, exact); }

}  // namespace stocktake
