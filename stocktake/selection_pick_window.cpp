// PickSelection: the selection button of StocktakeWindow.
#include "host/host_codes.h"
#include "host/host_services.h"
#include "paging/pager.h"
#include "stocktake/page_display.h"
#include "stocktake/selection_pick.h"
#include "stocktake/statistic_category.h"
#include "stocktake/stocktake_window.h"

namespace stocktake {

void PickSelection(StocktakeWindow& w) {
  host::Breadcrumb(host::code::kSelectClicked);
  w.results.locations.clear();
  w.controls.selection->setText("");
  ClearResultList(w);
  w.pager.CountRows(0);
  w.pager.Start();

  const Context& c = w.context;
  const CategoryRule rule = CurrentCategory(w);
  StatementLog log;  // a failed look-up leaves its item out; nothing to warn of
  switch (rule.picker) {
    case SelectionPicker::Locations: {
      const std::string answer = host::PickLocations(c.connection, c.employeeNo, c.categoryItem);
      if (answer.empty()) return;
      Pick pick = LoadPickedLocations(c, answer, log);
      w.controls.selection->setText(pick.shown);
      w.results.locations = std::move(pick.rows);
      w.pager.CountRows(w.results.locations.size());
      break;
    }
    case SelectionPicker::GoodsRange:
    case SelectionPicker::MaterialRange: {
      const std::string answer = rule.picker == SelectionPicker::GoodsRange
                                     ? host::PickGoodsRange(c.connection, c.employeeNo)
                                     : host::PickMaterialRange(c.connection, c.employeeNo);
      if (answer.empty()) break;
      Pick pick = LoadPickedGoods(c, answer, rule.goodsTable, log);
      w.controls.selection->setText(pick.shown);
      w.results.goods = std::move(pick.rows);
      break;
    }
    case SelectionPicker::None:
      break;
  }
}

}  // namespace stocktake
