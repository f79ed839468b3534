#include "print/print_setup_window.h"

#include <memory>

#include "host/host_services.h"
#include "module/module_globals.h"
#include "print/print_setup_dialog.h"
#include "print/print_setup_handlers.h"
#include "print/print_setup_settings.h"
#include "ui/application.h"
#include "ui/widgets/focus.h"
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

// Creation steps 1 to 5; false when step 1 stopped them.
bool FillDialog(PrintSetupDialog& d, ui::ListView* list) {
  if (ui::TopWindowCaption() == "打印预览") return false;
  if (list)
    for (int c = 0; c < list->columnCount(); ++c) d.printColumns->addItem(list->columnTitle(c));
  RefillStatisticColumnsFromPrintColumns(d);
  Globals().CustomColumns.clear();
  if (std::optional<PrintSettings> saved = LoadPrintSettings()) RestoreSettings(d, *saved);
  return true;
}

}  // namespace

void PrintButtonClicked(ui::ListView* list) {
  host::Breadcrumb("1001_053_1001_007");
  OpenPrintSetup(list);
}

void OpenPrintSetup(ui::ListView* list) {
  Globals().PrintSourceList = list;
  if (IsOpen()) {
    ui::BringToFront(*OpenDialog()->window);
    return;
  }
  if (!ui::EnsureApplication()) return;
  OpenDialog().reset();  // a closed one not yet disposed of

  auto dialog = std::make_unique<PrintSetupDialog>();
  PrintSetupDialog* d = dialog.get();
  if (list) ui::SetOwner(*d->window, *list);
  WirePrintSetupHandlers(*d);
  d->window->onClosed([d] {
    if (OpenDialog().get() != d) return;
    ui::RunLater([gone = std::shared_ptr<PrintSetupDialog>(OpenDialog().release())] {});
  });
  OpenDialog() = std::move(dialog);

  const bool filled = FillDialog(*d, list);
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
