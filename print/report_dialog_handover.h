// What a report run does to the print dialog that started it: hides it
// while the report is built, shows it again on its first tab when the user
// declines the scaling, closes it once the preview opens or the template
// is missing. Each does nothing when no dialog is open.
#pragma once

namespace print {

void HidePrintSetup();
void ShowPrintSetupOnFirstTab();
// Closed from the event loop: the run is inside the dialog's own button
// handler, whose widgets must outlive it.
void ClosePrintSetupLater();

}  // namespace print
