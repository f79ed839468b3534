#include "stocktake/goods_detail_choice.h"

#include <algorithm>
#include <optional>
#include <string>

#include "statistics/result_row_cells.h"
#include "statistics/statistic_category.h"
#include "stocktake/result_list_tools.h"
#include "stocktake/stocktake_window.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/label.h"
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

// What the totals line keeps before the boxes leave its row: 合计 with the
// row count and the first figure.
constexpr int kTotalsRoom = 160;

// The free stretch of the category's line for boxes `height` high: after 统计
// by time; by location and by goods, on the row above, between
// 请选择盘点方式's text and 按日期.
std::optional<ui::Rect> RoomOnCategoryLine(const StocktakeWindow& w, int height) {
  const StocktakeControls& c = w.controls;
  if (CurrentCategory(w).category == StatisticCategory::ByTime) {
    const int left = c.run->left() + c.run->width() + 8;
    return ui::Rect{left, c.run->top() + (c.run->height() - height) / 2, w.clientWidth() - 8 - left, height};
  }
  const auto* prompt = w.find<ui::Label>(kCategoryPrompt);
  const ui::Control* asOf = w.findControl(kAsOfBox);
  if (!prompt || !asOf || !asOf->isShown()) return std::nullopt;
  const int left = prompt->left() + prompt->captionWidth() + 8;
  return ui::Rect{left, asOf->top(), asOf->left() - 8 - left, height};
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
  const int needed = specification->width() + 4 + unit->width();
  auto place = [&](int left, int top) {
    specification->move(left, top);
    unit->move(specification->left() + specification->width() + 4, top);
  };
  const ui::Rect r = totals->geometry();
  const int start = thousands->left() + thousands->width() + 4 + needed + 4;
  // After 千分位 while the totals line keeps room for its count and first
  // figure; otherwise in the stretch the category's line leaves free.
  if (r.left + r.width - start < kTotalsRoom) {
    if (const std::optional<ui::Rect> free = RoomOnCategoryLine(w, specification->height());
        free && free->width >= needed) {
      specification->setVisible(true);
      unit->setVisible(true);
      place(free->left, free->top);
      return;
    }
  }
  // Narrower than the window lets itself be made there is no room at all.
  const bool room = start <= r.left + r.width;
  specification->setVisible(room);
  unit->setVisible(room);
  if (!room) return;
  place(thousands->left() + thousands->width() + 4, thousands->top());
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
