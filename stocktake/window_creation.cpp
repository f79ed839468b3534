#include "stocktake/window_creation.h"

#include "host/host_codes.h"
#include "host/host_services.h"
#include "paging/pager.h"
#include "platform/text_number.h"
#include "stocktake/category_change.h"
#include "stocktake/close_guard.h"
#include "stocktake/stocktake_window.h"
#include "stocktake/window_theme.h"

namespace stocktake {

int32_t PageSizeFromConfig(const std::string& text) {
  return platform::TruncateToInt32(platform::TextToNumber(text));
}

const ColumnLayout& TimeColumns() {
  static const ColumnLayout layout{
      {"开票日期\\领用日期", "商品编号", "商品名称", "入库数量", "出库数量", "当前库存"},
      {120, 120, 120, 85, 85, 80}};
  return layout;
}

const ColumnLayout& TimeColumnsWithOpening() {
  static const ColumnLayout layout{
      {"开票日期\\领用日期", "商品编号", "商品名称", "期初数量", "入库数量", "出库数量", "当前库存", "期末数量"},
      {120, 120, 120, 85, 85, 85, 80, 85}};
  return layout;
}

const ColumnLayout& LocationColumns() {
  static const ColumnLayout layout{{"货位编号", "货位名称", "入库数量", "出库数量", "当前库存"},
                                   {125, 125, 120, 120, 120}};
  return layout;
}

const ColumnLayout& GoodsColumns() {
  static const ColumnLayout layout{{"商品编号", "商品名称", "入库数量", "出库数量", "当前库存"},
                                   {125, 125, 120, 120, 120}};
  return layout;
}

void StocktakeWindowCreated(StocktakeWindow& window) {
  host::Breadcrumb(host::code::kWindowCreated);
  InstallCloseGuard(window.handle());
  host::Breadcrumb(host::code::kWindowCreated);

  Context& context = window.context;
  context.pageSize = PageSizeFromConfig(
      host::GetConfig(context.connection, host::code::kPageSizeName, host::code::kPageSizeCode));
  window.pager.SetPageSize(context.pageSize);

  StocktakeControls& c = window.controls;
  if (context.masterTable == "kg_rk") c.category->removeItem(1);
  ApplyTheme(window);

  c.category->setSelectedIndex(0);
  ArrangeForCategory(window, 0);
  c.jump->addItem("0");
  c.jump->setSelectedIndex(0);
  window.pager.BindPageBar(window.handle());
  window.pager.Start();
  AllowClose(window.handle());
}

}  // namespace stocktake
