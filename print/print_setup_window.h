// PrintSetupWindow, the dialog "打印预览设置": what to print from a
// report-style list and how. Opened not modal and without an owner over
// StocktakeWindow; it lives until the user closes it or the report
// generation takes it over. Its column lists, computed columns and
// design values start afresh with every opening; the persisted settings
// are applied when the store says so (print_settings.h).
#pragma once

namespace ui {
class ListView;
}

namespace print {

// Handler of StocktakeWindow's 超级按钮_打印: sends the button's
// breadcrumb, then OpenPrintSetup(list). The list is not owned and must
// outlive the dialog (it is StocktakeWindow's result list).
void PrintButtonClicked(ui::ListView* list);

// PrintSourceList := list; creates and shows a new PrintSetupWindow.
// Opens for an empty list or one without columns too; checks on the list
// belong to the report generation.
void OpenPrintSetup(ui::ListView* list);

}  // namespace print
