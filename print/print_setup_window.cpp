#include "print/print_setup_window.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "host/host_codes.h"
#include "host/host_services.h"
#include "print/print_setup_dialog.h"
#include "print/print_setup_handlers.h"
#include "print/print_setup_settings.h"
#include "ui/application.h"
#include "ui/widgets/focus.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/top_window.h"
#include "ui/widgets/window_owner.h"

namespace print {

namespace {

// The dialog while it is open. A closed dialog is destroyed from the event
// loop, after the handler that closed it has returned; one whose widgets
// went with their owner window is replaced at the next opening. Never
// destroyed at exit, when the window system may be gone already.
std::unique_ptr<PrintSetupDialog>& OpenDialog() {
  static auto* dialog = new std::unique_ptr<PrintSetupDialog>();
  return *dialog;
}

bool IsOpen() { return OpenDialog() && ui::IsShowing(*OpenDialog()->window); }

// Fills a new dialog: column lists, no computed columns, the saved
// settings. Nothing, and false, over an open print preview.
bool FillDialog(PrintSetupDialog& d) {
  if (ui::TopWindowCaption() == "打印预览") return false;
  PrintState& state = *d.state;
  const std::vector<std::string>& ticked = state.tickedColumns;
  // The page's columns are the whole result's, and cost no look-up.
  for (const report::ReportColumn& column : CurrentReportSource(state, PrintedRows::kCurrentPage).columns)
    d.printColumns->addItem(column.title,
                            std::find(ticked.begin(), ticked.end(), column.title) != ticked.end());
  RefillStatisticColumnsFromPrintColumns(d);
  state.customColumns.clear();
  const LoadedPrintSettings loaded = LoadPrintSettings();
  if (loaded.settings) RestoreSettings(d, *loaded.settings);
  if (loaded.problem) ui::ShowMessageBox(loaded.problem->message, "警告", ui::kMbIconExclamation, d.window.get());
  return true;
}

}  // namespace

void PrintButtonClicked(const std::shared_ptr<PrintState>& state, ReportSourceProvider source,
                        ui::Control* owner) {
  host::Breadcrumb(host::code::kPrintClicked);
  OpenPrintSetup(state, std::move(source), owner);
}

void OpenPrintSetup(const std::shared_ptr<PrintState>& state, ReportSourceProvider source,
                    ui::Control* owner) {
  state->source = std::move(source);
  state->sourceOwner = owner;
  if (IsOpen()) {
    if (OpenDialog()->state == state) {
      ui::BringToFront(*OpenDialog()->window);
      return;
    }
    // Its column lists and computed columns are another window's.
    ClosePrintSetup();
  }
  if (!ui::EnsureApplication()) return;
  OpenDialog().reset();  // a closed one not yet disposed of

  auto dialog = std::make_unique<PrintSetupDialog>(state);
  PrintSetupDialog* d = dialog.get();
  if (owner) ui::SetOwner(*d->window, *owner);
  WirePrintSetupHandlers(*d);
  d->window->onClosed([d] {
    if (OpenDialog().get() != d) return;
    ui::RunLater([gone = std::shared_ptr<PrintSetupDialog>(OpenDialog().release())] {});
  });
  OpenDialog() = std::move(dialog);

  const bool filled = FillDialog(*d);
  d->window->showModeless();
  if (filled) ui::SetFocus(*d->title);
}

PrintSetupDialog* CurrentPrintSetupDialog() { return IsOpen() ? OpenDialog().get() : nullptr; }

ui::Window* CurrentPrintSetupWindow() { return IsOpen() ? OpenDialog()->window.get() : nullptr; }

void ClosePrintSetup() {
  if (IsOpen()) OpenDialog()->window->close();
  OpenDialog().reset();
}

}  // namespace print
