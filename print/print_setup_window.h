// PrintSetupWindow, the dialog "打印预览设置": what to print from a
// report-style list and how. Opened not modal over StocktakeWindow; it
// lives until the user closes it or the report generation takes it over.
// Its column lists, computed columns and design values start afresh with
// every opening; the persisted settings (print_settings.h) are applied when
// the store says so.
//
// One dialog at a time: opening it again while it is open brings the open
// one to the front, with what the user has entered so far.
#pragma once

namespace ui {
class ListView;
class Window;
}  // namespace ui

namespace print {

struct PrintSetupDialog;

// Handler of StocktakeWindow's 超级按钮_打印: sends the button's
// breadcrumb, then OpenPrintSetup(list). The list is not owned; the dialog
// is owned by the list's window and goes when that window is destroyed.
void PrintButtonClicked(ui::ListView* list);

// PrintSourceList := list; creates and shows PrintSetupWindow. Opens for an
// empty list, a list without columns or no list too; checks on the list
// belong to the report generation.
void OpenPrintSetup(ui::ListView* list);

// The open dialog (controls by member, and its window with the controls by
// name), for the preview command and the report generation; null when
// none is open.
PrintSetupDialog* CurrentPrintSetupDialog();
ui::Window* CurrentPrintSetupWindow();

// Closes the open dialog, if any (StocktakeWindow closing, tests).
void ClosePrintSetup();

}  // namespace print
