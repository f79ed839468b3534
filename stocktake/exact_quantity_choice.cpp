#include "stocktake/exact_quantity_choice.h"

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
  box->move(w.controls.list->left(), pageBar->top() + (pageBar->height() - box->height()) / 2);
}

bool ExactQuantitiesTicked(const StocktakeWindow& w) {
  const auto* box = w.find<ui::CheckBox>(kExactQuantitiesBox);
  return box && box->isChecked();
}

void SetExactQuantityChoice(StocktakeWindow& w, bool exact) {
  if (auto* box = w.find<ui::CheckBox>(kExactQuantitiesBox)) box->setChecked(exact);
}

}  // namespace stocktake
