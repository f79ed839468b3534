// One open PrintSetupWindow: its window and its controls, looked up once
// after the window is built from its table (ui/windows/
// print_setup_definition), so handlers reach them by member. The window
// owns the controls; this record owns the window and shares the state it
// was opened with.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "print/print_state.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/check_list_box.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/font_dialog.h"
#include "ui/widgets/list_view.h"
#include "ui/widgets/popup_menu.h"
#include "ui/widgets/push_button.h"
#include "ui/widgets/radio_button.h"
#include "ui/widgets/tab_control.h"
#include "ui/widgets/window.h"

namespace print {

struct PrintSetupDialog {
  // Builds the window from its table, shows nothing.
  explicit PrintSetupDialog(std::shared_ptr<PrintState> state);

  std::unique_ptr<ui::Window> window;
  std::shared_ptr<PrintState> state;  // never null

  ui::TabControl* tabs;  // 选择夹1
  ui::CheckBox* saveSettings;  // 保存配置
  ui::PushButton* preview;     // 打印预览
  ui::PushButton* cancel;      // 取消
  ui::FontDialog* fontDialog;  // 选择字体对话框
  ui::PopupMenu* popupMenu;    // 右键菜单

  // 基本设置
  ui::EditBox* title;   // 标题
  ui::PushButton* titleFont;  // 字体
  ui::EditBox* header;  // 页眉
  ui::EditBox* footer;  // 页脚
  ui::EditBox* remark;  // 备注
  ui::ComboBox* paper;  // 纸张
  ui::RadioButton* portrait;   // 纸张方向0
  ui::RadioButton* landscape;  // 纸张方向1
  ui::RadioButton* lineStyles[4];  // 线型1, 类别2, 线型3, 线型4
  ui::ComboBox* pageNumberPosition;  // 页号位置
  ui::EditBox* rowsPerPage;  // 行数
  ui::EditBox* fontSize;     // 字体大小
  ui::CheckBox* centred;     // 居中打印
  ui::CheckBox* currentPageOnly;  // 当前页: the list's page, not the whole result
  ui::CheckBox* subjectLine;      // 注明统计范围: what the report shows, under the title

  // 行列设置
  ui::CheckBox* selectAllPrintColumns;  // 打印列全选
  ui::CheckListBox* printColumns;       // 显示列表框
  ui::CheckBox* serialNumbers;          // 序号
  ui::EditBox* computedPlaces;          // 新增列保留位数
  ui::CheckBox* computedGrouping;       // 列千分符选择框
  ui::ListView* computedColumns;        // 自定义列表框
  ui::PushButton* addComputedColumn;    // 添加

  // 统计/颜色
  ui::RadioButton* noTotals;    // 不打合计
  ui::RadioButton* totals;      // 打合计
  ui::RadioButton* statistics;  // 打统计
  ui::CheckBox* selectAllStatisticColumns;  // 统计列全选
  ui::CheckListBox* statisticColumns;       // 统计列表框
  ui::EditBox* statisticPlaces;             // 统计行保留位数
  ui::CheckBox* statisticGrouping;          // 统计千分符选择框
  ui::CheckBox* defaultColours;  // 默认色
  ui::CheckBox* builtInColours;  // 自配色
  ui::CheckBox* customRows;      // 自定义行
  ui::CheckBox* customColumns;   // 自定义列
  ui::ColourPicker* rowColours[3];     // 标题颜色, 奇行色, 偶行色
  ui::ColourPicker* columnColours[3];  // 标题颜色1, 奇列色, 偶列色

  // Saved statistic columns not listed yet (their print columns are not
  // ticked): ticked once the list has them.
  std::vector<std::string> pendingStatisticTicks;
};

}  // namespace print
