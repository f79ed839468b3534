#include "stocktake/window_creation.h"

#include "host/host_services.h"
#include "module/module_globals.h"
#include "paging/pager.h"
#include "platform/text_number.h"
#include "stocktake/category_change.h"
#include "stocktake/close_guard.h"
#include "stocktake/window_theme.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/window.h"

namespace stocktake {

int32_t PageSizeFromConfig(const std::string& text) {
  return platform::TruncateToInt32(platform::TextToNumber(text));
}

void FillColumnLayoutTables() {
  ModuleGlobals& g = Globals();
  g.TimeColumnTitles = {"开票日期\\领用日期", "商品编号", "商品名称", "入库数量", "出库数量", "当前库存"};
  g.TimeColumnWidths = {120, 120, 120, 85, 85, 80};
  g.LocationColumnTitles = {"货位编号", "货位名称", "入库数量", "出库数量", "当前库存"};
  g.LocationColumnWidths = {125, 125, 120, 120, 120};
  g.GoodsColumnTitles = {"商品编号", "商品名称", "入库数量", "出库数量", "当前库存"};
  g.GoodsColumnWidths = {125, 125, 120, 120, 120};
}

std::string ExtraDateFieldFor(const std::string& extraMasterTable) {
  return extraMasterTable == "kqgl_lygl" ? "领用时间" : "领用日期";
}

void StocktakeWindowCreated(ui::Window& window) {
  ModuleGlobals& g = Globals();
  host::Breadcrumb("1001_053_1001_001");
  g.TimeColumnTitles.clear();
  g.TimeColumnWidths.clear();
  g.LocationColumnTitles.clear();
  g.LocationColumnWidths.clear();
  g.GoodsColumnTitles.clear();
  g.GoodsColumnWidths.clear();
  InstallCloseGuard(window.handle());
  host::Breadcrumb("1001_053_1001_001");

  g.PageSize = PageSizeFromConfig(host::GetConfig(g.Connection, "页数", "000_001"));

  FillColumnLayoutTables();

  auto* category = window.find<ui::ComboBox>("组合框_类别");
  if (category && g.MasterTable == "kg_rk") category->removeItem(1);
  g.ExtraDateField = ExtraDateFieldFor(g.ExtraMasterTable);
  g.Ready = 1;
  ApplyTheme(window);

  if (category) category->setSelectedIndex(0);
  ArrangeForCategory(0);
  if (auto* jump = window.find<ui::ComboBox>("组合框_跳到")) {
    jump->addItem("0");
    jump->setSelectedIndex(0);
  }
  if (Pager* pager = g.PagerInstance.get()) {
    pager->BindPageBar(window.handle());
    pager->Start();
  }
  AllowClose(window.handle());
}

}  // namespace stocktake
