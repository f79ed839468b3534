#include "stocktake/stocktake_window.h"

#include "host/host_services.h"
#include "module/module_globals.h"
#include "print/print_setup_window.h"
#include "stocktake/category_change.h"
#include "stocktake/page_display.h"
#include "stocktake/selection_pick.h"
#include "stocktake/statistics_run.h"
#include "stocktake/window_creation.h"
#include "stocktake/window_layout.h"
#include "ui/application.h"
#include "ui/report/list_report_source.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/list_view.h"
#include "ui/widgets/window.h"
#include "ui/windows/stocktake_window_definition.h"

namespace stocktake {

namespace {

// Handle of the newest StocktakeWindow; Window::FromHandle turns it into
// null once that window is destroyed.
int32_t currentWindow = 0;

void CloseClicked(ui::Window& window) {
  host::Breadcrumb("1001_053_1001_006");
  // Not while a statistics run is working.
  if (Globals().Ready == 1) window.close();
}

void OnClick(ui::Window& window, const char* button, std::function<void()> handler) {
  if (auto* b = window.find<ui::ImageButton>(button)) b->onClicked(std::move(handler));
}

}  // namespace

std::unique_ptr<ui::Window> CreateStocktakeWindow() {
  auto window = std::make_unique<ui::Window>(ui::kStocktakeCaption);
  ui::Window& w = *window;
  w.setPosition(ui::kStocktakeLeft, ui::kStocktakeTop);
  w.setClientSize(ui::kStocktakeClientWidth, ui::kStocktakeClientHeight);
  ui::BuildControls(w, ui::StocktakeWindowControls());
  for (const char* name : {"超级按钮_首页", "超级按钮_上页", "超级按钮_下页", "超级按钮_尾页"})
    if (ui::Control* c = w.findControl(name)) c->setFont(ui::kPageBarButtonFont, ui::kPageBarButtonFontPoints);

  w.onCreated([&w] { StocktakeWindowCreated(w); });
  w.onSizeChanged([&w] { LayoutStocktakeWindow(w); });
  OnClick(w, "超级按钮_关闭", [&w] { CloseClicked(w); });
  OnClick(w, "超级按钮_打印", [&w] {
    ui::ListView* list = w.find<ui::ListView>("超级列表框_统计");
    print::PrintButtonClicked(ui::ReportSourceProviderOf(list), list);
  });
  OnClick(w, "超级按钮_统计", [] { RunStatistics(); });
  OnClick(w, "超级按钮_选择", [] { PickSelection(); });
  OnClick(w, "超级按钮_首页", [] { FirstPageClicked(); });
  OnClick(w, "超级按钮_上页", [] { PreviousPageClicked(); });
  OnClick(w, "超级按钮_下页", [] { NextPageClicked(); });
  OnClick(w, "超级按钮_尾页", [] { LastPageClicked(); });
  if (auto* c = w.find<ui::ComboBox>("组合框_类别")) c->onSelectionChanged([] { CategoryChanged(); });
  if (auto* c = w.find<ui::ComboBox>("组合框_跳到")) c->onSelectionChanged([] { JumpChosen(); });
  w.onClosed([&w] {
    // The print dialog must not go on printing from a list that is about to go.
    print::ReleaseReportSource(w.find<ui::ListView>("超级列表框_统计"));
  });
  currentWindow = w.handle();
  return window;
}

ui::Window* OpenStocktakeWindow() { return ui::Window::FromHandle(currentWindow); }

bool ShowStocktakeWindowModal() {
  if (!ui::EnsureApplication()) return false;
  std::unique_ptr<ui::Window> window = CreateStocktakeWindow();
  window->showModal();
  return true;
}

}  // namespace stocktake
