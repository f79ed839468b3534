// Computed columns in PrintSetupWindow: FormulaWindow "公式设置" (添加),
// FormulaEditWindow "修改公式设置" (menu item 修改), both modal over the
// dialog, and Delete (menu item 删除). Every change goes to the computed
// columns of the dialog's state (title, formula, title, formula ...) and to
// the rows of 自定义列表框 together, so that row r is pair r.
#pragma once

#include <string>

namespace print {

struct PrintSetupDialog;

// Open the window and return once it has closed.
void OpenFormulaWindow(PrintSetupDialog& dialog);
void OpenFormulaEditWindow(PrintSetupDialog& dialog);

void DeleteComputedColumn(PrintSetupDialog& dialog);

// The title rule: true when `title` is the text of an item of 显示列表框
// (ticked or not) or the name of a computed column in 自定义列表框.
bool ColumnTitleExists(const PrintSetupDialog& dialog, const std::string& title);

}  // namespace print
