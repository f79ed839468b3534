#include "stocktake/category_change.h"

#include <vector>

#include "host/host_services.h"
#include "module/module_globals.h"
#include "paging/pager.h"
#include "stocktake/page_display.h"
#include "stocktake/stocktake_window.h"
#include "stocktake/window_layout.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/window.h"

namespace stocktake {

void ArrangeForCategory(int selectedIndex) {
  ui::Window* w = OpenStocktakeWindow();
  if (!w || selectedIndex < 0 || selectedIndex > 2) return;
  const bool byTime = selectedIndex == 0;
  for (const char* name : {"编辑框_部门", "超级按钮_选择"})
    if (ui::Control* c = w->findControl(name)) c->setVisible(!byTime);
  for (const char* name : {"透明标签_从", "透明标签_至", "日期框_从", "日期框_至"})
    if (ui::Control* c = w->findControl(name)) c->setVisible(byTime);
}

void CategoryChanged() {
  host::Breadcrumb("1001_053_1001_004");
  ui::Window* w = OpenStocktakeWindow();
  if (!w) return;
  if (auto* selection = w->find<ui::EditBox>("编辑框_部门")) selection->setText("");
  ClearResultList();
  auto* category = w->find<ui::ComboBox>("组合框_类别");
  ArrangeForCategory(category ? category->selectedIndex() : -1);
  ArrangeStocktakeControls(*w);
  if (Pager* pager = Globals().PagerInstance.get()) {
    pager->CountPages(std::vector<std::string>{});
    pager->Start();
  }
}

}  // namespace stocktake
