#include "stocktake/stocktake_window.h"

#include <cstdio>
#include <cstdlib>

#include "host/host_codes.h"
#include "host/host_services.h"
#include "paging/pager.h"
#include "print/print_setup_window.h"
#include "stocktake/category_change.h"
#include "stocktake/page_display.h"
#include "stocktake/selection_pick.h"
#include "stocktake/statistics_run.h"
#include "stocktake/window_creation.h"
#include "stocktake/window_layout.h"
#include "ui/application.h"
#include "ui/report/list_report_source.h"
#include "ui/windows/stocktake_window_definition.h"

namespace stocktake {

namespace {

// Every name below is a row of the window's table; a missing one is a
// programming error caught by the first test that opens the window.
template <class T>
T* Find(const ui::Window& window, const char* name) {
  T* control = window.find<T>(name);
  if (!control) {
    std::fprintf(stderr, "StocktakeWindow: control %s missing from its table\n", name);
    std::abort();
  }
  return control;
}

// The window's controls from its table, before they are looked up.
const ui::Window& Built(ui::Window& window) {
  window.setPosition(ui::kStocktakeLeft, ui::kStocktakeTop);
  window.setClientSize(ui::kStocktakeClientWidth, ui::kStocktakeClientHeight);
  ui::BuildControls(window, ui::StocktakeWindowControls());
  return window;
}

void CloseClicked(StocktakeWindow& w) {
  host::Breadcrumb(host::code::kCloseClicked);
  // Not while a statistics run is working.
  if (!w.running) w.close();
}

}  // namespace

StocktakeControls::StocktakeControls(const ui::Window& w)
    : category(Find<ui::ComboBox>(w, "组合框_类别")),
      fromLabel(Find<ui::Label>(w, "透明标签_从")),
      dateFrom(Find<ui::DatePicker>(w, "日期框_从")),
      toLabel(Find<ui::Label>(w, "透明标签_至")),
      dateTo(Find<ui::DatePicker>(w, "日期框_至")),
      selection(Find<ui::EditBox>(w, "编辑框_部门")),
      run(Find<ui::ImageButton>(w, "超级按钮_统计")),
      select(Find<ui::ImageButton>(w, "超级按钮_选择")),
      list(Find<ui::ListView>(w, "超级列表框_统计")),
      pageBar(Find<ui::Frame>(w, "外形框_外形")),
      first(Find<ui::ImageButton>(w, "超级按钮_首页")),
      previous(Find<ui::ImageButton>(w, "超级按钮_上页")),
      next(Find<ui::ImageButton>(w, "超级按钮_下页")),
      last(Find<ui::ImageButton>(w, "超级按钮_尾页")),
      jump(Find<ui::ComboBox>(w, "组合框_跳到")),
      rowLabel(Find<ui::Label>(w, "标签_行")),
      pageLabel(Find<ui::Label>(w, "标签_页")),
      pageBarTexts{Find<ui::Label>(w, "标签9"), Find<ui::Label>(w, "标签3"),
                   Find<ui::Label>(w, "标签10"), Find<ui::Label>(w, "页数3"),
                   Find<ui::Label>(w, "页数1"), Find<ui::Label>(w, "当前")},
      print(Find<ui::ImageButton>(w, "超级按钮_打印")),
      close(Find<ui::ImageButton>(w, "超级按钮_关闭")) {}

StocktakeWindow::StocktakeWindow(const Context& ctx, Pager& p)
    : ui::Window(ui::kStocktakeCaption), controls(Built(*this)), context(ctx), pager(p) {
  StocktakeControls& c = controls;
  for (ui::ImageButton* b : {c.first, c.previous, c.next, c.last})
    b->setFont(ui::kPageBarButtonFont, ui::kPageBarButtonFontPoints);

  onCreated([this] { StocktakeWindowCreated(*this); });
  onSizeChanged([this] { LayoutStocktakeWindow(*this); });
  c.close->onClicked([this] { CloseClicked(*this); });
  c.print->onClicked([this] {
    print::PrintButtonClicked(ui::ReportSourceProviderOf(controls.list), controls.list);
  });
  c.run->onClicked([this] { RunStatistics(*this); });
  c.select->onClicked([this] { PickSelection(*this); });
  c.first->onClicked([this] { FirstPageClicked(*this); });
  c.previous->onClicked([this] { PreviousPageClicked(*this); });
  c.next->onClicked([this] { NextPageClicked(*this); });
  c.last->onClicked([this] { LastPageClicked(*this); });
  c.category->onSelectionChanged([this] { CategoryChanged(*this); });
  c.jump->onSelectionChanged([this] { JumpChosen(*this); });
  // The print dialog must not go on printing from a list that is about to go.
  onClosed([this] { print::ReleaseReportSource(controls.list); });
}

std::unique_ptr<StocktakeWindow> CreateStocktakeWindow(const Context& context, Pager& pager) {
  return std::make_unique<StocktakeWindow>(context, pager);
}

bool ShowStocktakeWindowModal(const Context& context, Pager& pager) {
  if (!ui::EnsureApplication()) return false;
  std::unique_ptr<StocktakeWindow> window = CreateStocktakeWindow(context, pager);
  window->showModal();
  return true;
}

}  // namespace stocktake
