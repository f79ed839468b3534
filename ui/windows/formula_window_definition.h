// FormulaWindow "公式设置" and FormulaEditWindow "修改公式设置": the same
// layout, built from one table. 脚本组件1, the expression evaluator, has no
// visible area and is the dialog's own report::ExpressionEvaluator.
#pragma once

#include <span>
#include <string>

#include "ui/widgets/dialog_control_definition.h"

namespace ui {

class Window;

inline constexpr char kFormulaCaption[] = "公式设置";
inline constexpr char kFormulaEditCaption[] = "修改公式设置";
// 413 × 168 outside; 407 × 136 inside a classic frame.
inline constexpr int kFormulaClientWidth = 407;
inline constexpr int kFormulaClientHeight = 136;

std::span<const DialogControlDefinition> FormulaWindowControls();

// Caption, client size, font, fixed border, every control; centred over
// the window that opens it.
void BuildFormulaWindow(Window& window, const std::string& caption);

}  // namespace ui
