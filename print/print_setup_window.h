// print/: the print dialog, formula dialogs and preview command, and the
// report run's busy window, questions and preview watch over report/.
//
// PrintSetupWindow, the dialog "打印预览设置": what to print of the rows its
// caller gives and how. Opened not modal over StocktakeWindow; it
// lives until the user closes it or the report generation takes it over.
// Its column lists, computed columns and design values start afresh with
// every opening; the persisted settings (print_settings.h) are applied when
// the store says so.
//
// One dialog at a time: opening it again for the same state while it is
// open brings the open one to the front, with what the user has entered so
// far; opening it for another window's state closes the open one first.
#pragma once

#include <memory>

#include "print/print_state.h"

namespace ui {
class Control;
class Window;
}  // namespace ui

namespace print {

struct PrintSetupDialog;

// Handler of StocktakeWindow's 超级按钮_打印: sends the button's
// breadcrumb, then OpenPrintSetup.
void PrintButtonClicked(const std::shared_ptr<PrintState>& state, ReportSourceProvider source,
                        ui::Control* owner);

// The dialog prints what `source` gives, kept in `state` (the opening
// window's, never null) with `owner`; creates and shows PrintSetupWindow
// (its column lists from the source's columns). Opens for an empty source,
// one without columns or none too; checks on the rows belong to the report
// generation. The dialog is owned by the window of `owner` (the printed
// list, not owned; may be null) and goes when that window is destroyed.
void OpenPrintSetup(const std::shared_ptr<PrintState>& state, ReportSourceProvider source,
                    ui::Control* owner);

// The open dialog (controls by member, and its window with the controls by
// name), for the preview command and the report generation; null when
// none is open.
PrintSetupDialog* CurrentPrintSetupDialog();
ui::Window* CurrentPrintSetupWindow();

// Closes the open dialog, if any (StocktakeWindow closing, tests).
void ClosePrintSetup();

}  // namespace print
