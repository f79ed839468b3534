#include "ui/windows/stocktake_window_definition.h"

namespace ui {

namespace {

using K = ControlKind;

constexpr ControlDefinition kControls[] = {
    {"透明标签1", K::TransparentLabel, "", {8, 8, 152, 20}, "请选择盘点方式："},
    {"组合框_类别", K::ComboBox, "", {8, 28, 136, 20}, "按时间类别显示\n按货位显示\n按商品编号显示"},
    {"透明标签_从", K::TransparentLabel, "", {148, 28, 12, 20}, "从"},
    {"日期框_从", K::DatePicker, "", {165, 28, 111, 20}, ""},
    {"透明标签_至", K::TransparentLabel, "", {282, 28, 12, 20}, "至"},
    {"日期框_至", K::DatePicker, "", {300, 28, 111, 20}, ""},
    {"编辑框_部门", K::GreyEditBox, "", {148, 19, 222, 28}, ""},
    {"超级按钮_统计", K::ImageButton, "", {496, 32, 55, 20}, "统计"},
    {"超级按钮_选择", K::ImageButton, "", {571, 36, 55, 20}, "选择"},
    {"超级列表框_统计", K::ListView, "", {8, 54, 618, 266}, ""},
    {"外形框_外形", K::Frame, "", {80, 330, 548, 24}, ""},
    {"超级按钮_首页", K::ImageButton, "外形框_外形", {6, 2, 31, 20}, "首页"},
    {"超级按钮_上页", K::ImageButton, "外形框_外形", {38, 2, 31, 20}, "上页"},
    {"超级按钮_下页", K::ImageButton, "外形框_外形", {70, 2, 31, 20}, "下页"},
    {"超级按钮_尾页", K::ImageButton, "外形框_外形", {102, 2, 31, 20}, "尾页"},
    {"当前", K::Label, "外形框_外形", {137, 4, 35, 19}, ""},
    {"标签3", K::Label, "外形框_外形", {140, 2, 32, 20}, "跳到："},
    {"组合框_跳到", K::ComboBox, "外形框_外形", {178, 2, 56, 20}, ""},
    {"页数3", K::Label, "外形框_外形", {235, 2, 16, 20}, "页"},
    {"标签9", K::Label, "外形框_外形", {256, 2, 32, 20}, "位置："},
    {"标签_页", K::Label, "外形框_外形", {294, 2, 77, 20}, ""},
    {"页数1", K::Label, "外形框_外形", {374, 2, 16, 20}, "页"},
    {"标签10", K::Label, "外形框_外形", {402, 2, 51, 20}, "本页/共："},
    {"标签_行", K::Label, "外形框_外形", {458, 2, 90, 20}, ""},
    {"超级按钮_打印", K::ImageButton, "", {460, 420, 80, 20}, "打印"},
    {"超级按钮_关闭", K::ImageButton, "", {546, 420, 80, 20}, "关闭"},
};

// Rows 9 to 23 of the table above: the list and the page bar.
constexpr size_t kPageBarFirst = 9;
constexpr size_t kPageBarCount = 15;

}  // namespace

std::span<const ControlDefinition> StocktakeWindowControls() { return kControls; }

std::span<const ControlDefinition> PageBarControls() {
  return std::span<const ControlDefinition>(kControls).subspan(kPageBarFirst, kPageBarCount);
}

}  // namespace ui
