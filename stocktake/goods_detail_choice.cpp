#include "stocktake/goods_detail_choice.h"

#include <algorithm>
#include <string>

#include "statistics/result_row_cells.h"
#include "stocktake/result_list_tools.h"
#include "stocktake/stocktake_window.h"
#include "ui/widgets/check_box.h"
#include "ui/windows/stocktake_control_names.h"

namespace stocktake {

using namespace ui::stocktake_controls;

namespace {

// The sort follows its column's title into the new layout; a sort by a
// column that went is dropped.
void DetailsChanged(StocktakeWindow& w, GoodsDetails before) {
  const StatisticCategory category = CurrentCategory(w).category;
  const int sorted = w.listState.choice.sortColumn;
  int column = -1;
  if (sorted >= 0) {
    const std::vector<std::string> old = ListedColumns(w.results, category, before).titles;
    const std::vector<std::string> now = ListedColumns(w.results, category, GoodsDetailsTicked(w)).titles;
    if (static_cast<size_t>(sorted) < old.size()) {
      const auto at = std::find(now.begin(), now.end(), old[static_cast<size_t>(sorted)]);
      if (at != now.end()) column = static_cast<int>(at - now.begin());
    }
  }
  ResultColumnsChanged(w, column);
}

}  // namespace

void AddGoodsDetailChoice(StocktakeWindow& w) {
  const auto add = [&w](const char* name, const std::string& title, bool GoodsDetails::*ticked) {
    auto* box = w.add<ui::CheckBox>(name, "", {8, 0, 48, 18});
    box->setCaption(title);
    box->setToolTip("列表、导出、打印和盘点表中加“" + title + "”列（取自商品表）");
    box->onClicked([&w, ticked] {
      GoodsDetails before = GoodsDetailsTicked(w);
      before.*ticked = !(before.*ticked);
      DetailsChanged(w, before);
    });
  };
  add(kSpecificationBox, kTitleSpecification, &GoodsDetails::specification);
  add(kUnitBox, kTitleUnit, &GoodsDetails::unit);
}

void ArrangeGoodsDetailChoice(StocktakeWindow& w) {
  ui::Control* thousands = w.findControl(kThousandsBox);
  ui::Control* specification = w.findControl(kSpecificationBox);
  ui::Control* unit = w.findControl(kUnitBox);
  ui::Control* totals = w.findControl(kTotalsLabel);
  if (!thousands || !specification || !unit || !totals) return;
  const ui::Rect r = totals->geometry();
  const int start = thousands->left() + thousands->width() + 4 + specification->width() + 4 + unit->width() + 4;
  // Narrower than the window lets itself be made there is no room at all.
  const bool room = start <= r.left + r.width;
  specification->setVisible(room);
  unit->setVisible(room);
  if (!room) return;
  specification->move(thousands->left() + thousands->width() + 4, thousands->top());
  unit->move(specification->left() + specification->width() + 4, thousands->top());
  totals->setGeometry({start, r.top, r.left + r.width - start, r.height});
}

GoodsDetails GoodsDetailsTicked(const StocktakeWindow& w) {
  return {ui::IsTicked(w, kSpecificationBox), ui::IsTicked(w, kUnitBox)};
}

void SetGoodsDetailChoice(StocktakeWindow& w, GoodsDetails details) {
  ui::SetTicked(w, kSpecificationBox, details.specification);
  ui::SetTicked(w, kUnitBox, details.unit);
}

}  // namespace stocktake
