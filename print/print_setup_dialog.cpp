/*
 * Builds the print setup window from its table, then resolves its controls by name and type into
 * members, so that later code needs no look-up by name. Everything happens in the constructor: the
 * window is created, filled from the table, and only then searched. Filling the lists, attaching
 * handlers and showing the window are left to the code that creates the dialog.
 */
#include "print/print_setup_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "ui/windows/print_setup_definition.h"

namespace print {

namespace {

// Every name below is a row of the window's table.
template <class T>
T* Find(const ui::Window& window, const char* name) {
  return window.require<T>(name);
}

}  // namespace

// The pointer members have no initialisers, so each is indeterminate until its line in the body
// has run. A control added to the struct needs a look-up here too.
PrintSetupDialog::PrintSetupDialog(std::shared_ptr<PrintState> given)
    : window(std::make_unique<ui::Window>()), state(std::move(given)) {
  // The new window gets its controls here, so this must come before the first look-up.
  ui::BuildPrintSetupWindow(*window);
  const ui::Window& w = *window;
  tabs = Find<ui::TabControl>(w, "选择夹1");
  saveSettings = Find<ui::CheckBox>(w, "保存配置");
  preview = Find<ui::PushButton>(w, "打印预览");
  cancel = Find<ui::PushButton>(w, "取消");
  fontDialog = Find<ui::FontDialog>(w, "选择字体对话框");
  popupMenu = Find<ui::PopupMenu>(w, "右键菜单");

  title = Find<ui::EditBox>(w, "标题");
  titleFont = Find<ui::PushButton>(w, "字体");
  header = Find<ui::EditBox>(w, "页眉");
  footer = Find<ui::EditBox>(w, "页脚");
  remark = Find<ui::EditBox>(w, "备注");
  paper = Find<ui::ComboBox>(w, "纸张");
  portrait = Find<ui::RadioButton>(w, "纸张方向0");
  landscape = Find<ui::RadioButton>(w, "纸张方向1");
  // The second button's name breaks the pattern of the other three, so these names cannot be
  // generated from the index.
  lineStyles[0] = Find<ui::RadioButton>(w, "线型1");
  lineStyles[1] = Find<ui::RadioButton>(w, "类别2");
  lineStyles[2] = Find<ui::RadioButton>(w, "线型3");
  lineStyles[3] = Find<ui::RadioButton>(w, "线型4");
  pageNumberPosition = Find<ui::ComboBox>(w, "页号位置");
  rowsPerPage = Find<ui::EditBox>(w, "行数");
  fontSize = Find<ui::EditBox>(w, "字体大小");
  centred = Find<ui::CheckBox>(w, "居中打印");
  currentPageOnly = Find<ui::CheckBox>(w, "当前页");
  subjectLine = Find<ui::CheckBox>(w, "注明统计范围");

  selectAllPrintColumns = Find<ui::CheckBox>(w, "打印列全选");
  printColumns = Find<ui::CheckListBox>(w, "显示列表框");
  serialNumbers = Find<ui::CheckBox>(w, "序号");
  computedPlaces = Find<ui::EditBox>(w, "新增列保留位数");
  computedGrouping = Find<ui::CheckBox>(w, "列千分符选择框");
  computedColumns = Find<ui::ListView>(w, "自定义列表框");
  addComputedColumn = Find<ui::PushButton>(w, "添加");

  noTotals = Find<ui::RadioButton>(w, "不打合计");
  totals = Find<ui::RadioButton>(w, "打合计");
  statistics = Find<ui::RadioButton>(w, "打统计");
  selectAllStatisticColumns = Find<ui::CheckBox>(w, "统计列全选");
  statisticColumns = Find<ui::CheckListBox>(w, "统计列表框");
  statisticPlaces = Find<ui::EditBox>(w, "统计行保留位数");
  statisticGrouping = Find<ui::CheckBox>(w, "统计千分符选择框");
  defaultColours = Find<ui::CheckBox>(w, "默认色");
  builtInColours = Find<ui::CheckBox>(w, "自配色");
  customRows = Find<ui::CheckBox>(w, "自定义行");
  customColumns = Find<ui::CheckBox>(w, "自定义列");
  // Both trios keep the order title, odd, even at 0, 1, 2, which SettingsFromDialog and
  // RestoreSettings rely on when they index them.
  for (int i = 0; i < 3; ++i) {
    rowColours[i] = Find<ui::ColourPicker>(w, ui::kRowColourPickers[i]);
    columnColours[i] = Find<ui::ColourPicker>(w, ui::kColumnColourPickers[i]);
  }
}

}  // namespace print
