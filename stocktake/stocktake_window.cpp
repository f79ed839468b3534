#include "stocktake/stocktake_window.h"

#include "host/host_codes.h"
#include "host/host_services.h"
#include "paging/pager.h"
#include "print/print_setup_window.h"
#include "statistics/printed_result.h"
#include "stocktake/as_of_choice.h"
#include "stocktake/category_change.h"
#include "stocktake/count_entry_window.h"
#include "stocktake/count_sheet_button.h"
#include "stocktake/exact_quantity_choice.h"
#include "stocktake/goods_detail_choice.h"
#include "stocktake/opening_stock_choice.h"
#include "stocktake/page_display.h"
#include "stocktake/remembered_choices.h"
#include "stocktake/selection_pick_window.h"
#include "stocktake/statistics_run.h"
#include "stocktake/window_creation.h"
#include "stocktake/window_layout.h"
#include "ui/application.h"
#include "ui/widgets/control_font.h"
#include "ui/windows/stocktake_control_names.h"
#include "ui/windows/stocktake_window_definition.h"

namespace stocktake {

using namespace ui::stocktake_controls;

namespace {

// The window's controls from its table, before they are looked up.
const ui::Window& Built(ui::Window& window) {
  window.setPosition(ui::kStocktakeLeft, ui::kStocktakeTop);
  window.setClientSize(ui::kStocktakeClientWidth, ui::kStocktakeClientHeight);
  window.setMinimumClientSize(ui::kStocktakeMinClientWidth, ui::kStocktakeMinClientHeight);
  ui::BuildControls(window, ui::StocktakeWindowControls());
  return window;
}

void CloseClicked(StocktakeWindow& w) {
  host::Breadcrumb(host::code::kCloseClicked);
  // Not while a statistics run is working.
  if (!w.running) w.close();
}

// The context the window was opened with, its runs on the window's services.
Context RunningOn(const Context& opened, RunServices& services) {
  Context context = opened;
  context.services = &services;
  return context;
}

}  // namespace

StocktakeControls::StocktakeControls(const ui::Window& w)
    : category(w.require<ui::ComboBox>(kCategoryBox)),
      fromLabel(w.require<ui::Label>(kFromLabel)),
      dateFrom(w.require<ui::DatePicker>(kFromDateBox)),
      toLabel(w.require<ui::Label>(kToLabel)),
      dateTo(w.require<ui::DatePicker>(kToDateBox)),
      selection(w.require<ui::EditBox>(kSelectionBox)),
      run(w.require<ui::ImageButton>(kRunButton)),
      select(w.require<ui::ImageButton>(kSelectButton)),
      list(w.require<ui::ListView>(kResultList)),
      pageBar(w.require<ui::Frame>(kPageBar)),
      first(w.require<ui::ImageButton>(kFirstPageButton)),
      previous(w.require<ui::ImageButton>(kPreviousPageButton)),
      next(w.require<ui::ImageButton>(kNextPageButton)),
      last(w.require<ui::ImageButton>(kLastPageButton)),
      jump(w.require<ui::ComboBox>(kJumpBox)),
      rowLabel(w.require<ui::Label>(kRowLabel)),
      pageLabel(w.require<ui::Label>(kPageLabel)),
      pageBarTexts{w.require<ui::Label>(kPositionPrompt), w.require<ui::Label>(kJumpPrompt),
                   w.require<ui::Label>(kRowPrompt), w.require<ui::Label>(kJumpUnit),
                   w.require<ui::Label>(kPositionUnit), w.require<ui::Label>(kCurrentMark)},
      print(w.require<ui::ImageButton>(kPrintButton)),
      close(w.require<ui::ImageButton>(kCloseButton)) {}

StocktakeWindow::StocktakeWindow(const Context& ctx, Pager& p)
    : ui::Window(ui::kStocktakeCaption), controls(Built(*this)), services(*ctx.services), context(RunningOn(ctx, services)), pager(p) {
  StocktakeControls& c = controls;
  for (ui::ImageButton* b : {c.first, c.previous, c.next, c.last})
    b->setFont(ui::kPageBarButtonFont, ui::kPageBarButtonFontPoints);
  // A long pick is read line by line, scrolling down.
  c.selection->setMultiLine(true);
  c.selection->setVerticalScrollBarAlwaysShown(true);

  AddResultListTools(*this);
  AddCountSheetButton(*this);
  AddOpeningStockChoices(*this);
  AddAsOfChoice(*this);
  AddExactQuantityChoice(*this);
  AddGoodsDetailChoice(*this);
  AddStockCardOpening(*this);
  onCreated([this] {
    StocktakeWindowCreated(*this);
    RestoreWindowChoices(*this);
  });
  onSizeChanged([this] { LayoutStocktakeWindow(*this); });
  c.close->onClicked([this] { CloseClicked(*this); });
  c.print->onClicked([this] {
    // The columns ticked for print come back with the window's choices.
    print::PrintState& state = *printState;
    state.tickedColumns = remembered.printedColumns;
    state.columnsChosen = [this](const std::vector<std::string>& titles) { remembered.printedColumns = titles; };
    // The whole result (as sorted and found) with one running serial number
    // and its totals, or the page the list shows, as the dialog chooses.
    print::PrintButtonClicked(
        printState,
        [this](report::PrintedRows rows) {
          // Exact quantities print exact totals, whichever rows print.
          const QuantityRule rule = results.quantityRule;
          const double fontPoints = ui::FontPointSize(*controls.list);
          report::ReportSource source = rows == report::PrintedRows::kCurrentPage
                                            ? PrintedResult(listState.page, fontPoints, rule)
                                            : PrintedResult(ShownResult(*this), fontPoints, rule);
          source.subject = ShownSubjectLine(*this);
          return source;
        },
        controls.list);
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
  onClosed([this] {
    KeepWindowChoices(*this);
    print::ReleaseReportSource(*printState);
    // 盘点录入 goes with the window it counts for; its counts are saved.
    CloseCountEntry();
  });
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

CategoryRule CurrentCategory(const StocktakeWindow& window) {
  return CategoryFor(window.controls.category->selectedIndex(), window.context.masterTable);
}

}  // namespace stocktake
