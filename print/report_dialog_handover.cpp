/*
 * Lets a report run hide, show again or close the print dialog, looking up the current one at each
 * call instead of keeping it.
 */
#include "print/report_dialog_handover.h"

#include "print/print_setup_dialog.h"
#include "print/print_setup_window.h"
#include "ui/widgets/window_owner.h"
#include "ui/widgets/window_visibility.h"

namespace print {

void HidePrintSetup() {
  if (PrintSetupDialog* dialog = CurrentPrintSetupDialog()) ui::HideWindow(*dialog->window);
}

void ShowPrintSetupOnFirstTab() {
  PrintSetupDialog* dialog = CurrentPrintSetupDialog();
  if (!dialog) return;
  dialog->tabs->setCurrentIndex(0);
  ui::ShowHiddenWindow(*dialog->window);
}

void ClosePrintSetupLater() {
  PrintSetupDialog* dialog = CurrentPrintSetupDialog();
  if (!dialog) return;
  // Only the dialog of this run; one opened meanwhile stays.
  ui::RunLater([dialog] {
    // The captured pointer is only compared, not dereferenced, so the dialog may already be gone.
    if (CurrentPrintSetupDialog() == dialog) ClosePrintSetup();
  });
}

}  // namespace print
