// PickSelection: the selection button of StocktakeWindow.
#include "host/host_services.h"
#include "module/module_globals.h"
#include "paging/pager.h"
#include "stocktake/page_display.h"
#include "stocktake/selection_pick.h"
#include "stocktake/statistic_category.h"
#include "stocktake/stocktake_window.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/window.h"

namespace stocktake {
namespace {

void SetSelectionText(const std::string& text) {
  if (ui::Window* w = OpenStocktakeWindow())
    if (auto* box = w->find<ui::EditBox>("编辑框_部门")) box->setText(text);
}

}  // namespace

void PickSelection() {
  host::Breadcrumb("1001_053_1001_011");
  ModuleGlobals& g = Globals();
  g.LocationNos.clear();
  g.LocationNames.clear();
  SetSelectionText("");
  ClearResultList();
  Pager* pager = g.PagerInstance.get();
  if (pager) {
    pager->CountRows(0);
    pager->Start();
  }

  const CategoryRule rule = CurrentCategory();
  const std::string employee = g.EmployeeNo.value_or(std::string());
  switch (rule.picker) {
    case SelectionPicker::Locations: {
      const std::string answer = host::PickLocations(g.Connection, employee, g.CategoryItem);
      if (answer.empty()) return;
      SetSelectionText(LoadPickedLocations(answer));
      if (pager) pager->CountPages(g.LocationNos);
      break;
    }
    case SelectionPicker::GoodsRange:
    case SelectionPicker::MaterialRange: {
      const std::string answer = rule.picker == SelectionPicker::GoodsRange
                                     ? host::PickGoodsRange(g.Connection, employee)
                                     : host::PickMaterialRange(g.Connection, employee);
      if (!answer.empty()) SetSelectionText(LoadPickedGoods(answer, rule.goodsTable));
      break;
    }
    case SelectionPicker::None:
      break;
  }
}

}  // namespace stocktake
