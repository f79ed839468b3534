// PrintSetupWindow "打印预览设置" at design time: caption, size, position
// and every control with its kind, parent, geometry, text and state. The
// three tabs of `选择夹1` are the pages `选择夹1_子夹0` to `选择夹1_子夹2`.
#pragma once

#include <span>

#include "ui/widgets/dialog_control_definition.h"

namespace ui {

class Window;

inline constexpr char kPrintSetupCaption[] = "打印预览设置";
inline constexpr int kPrintSetupLeft = 50;
inline constexpr int kPrintSetupTop = 50;
// 398 × 390 outside; the client area inside a classic frame (3-pixel
// borders, a 26-pixel title bar) is 392 × 358.
inline constexpr int kPrintSetupClientWidth = 392;
inline constexpr int kPrintSetupClientHeight = 358;

// Tabs of 选择夹1.
inline constexpr int kTabBasic = 0;
inline constexpr int kTabRowsColumns = 1;
inline constexpr int kTabTotalsColours = 2;

// The six colour pickers, row scheme first.
inline constexpr const char* kRowColourPickers[] = {"标题颜色", "奇行色", "偶行色"};
inline constexpr const char* kColumnColourPickers[] = {"标题颜色1", "奇列色", "偶列色"};

std::span<const DialogControlDefinition> PrintSetupControls();

// Caption, client size, position, the dialogs' 9-point font, fixed border
// and every control of the table.
void BuildPrintSetupWindow(Window& window);

}  // namespace ui
