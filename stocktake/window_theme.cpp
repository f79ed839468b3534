#include "stocktake/window_theme.h"

#include "host/host_services.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label.h"
#include "ui/widgets/window.h"

namespace stocktake {

void ApplyTheme(ui::Window& window) {
  host::Breadcrumb("1001_053_1001_002");
  if (const auto colour = host::ThemeBackgroundColour()) {
    window.setBackgroundColour(*colour);
    for (const char* name : {"标签9", "标签3", "标签10", "标签_行", "标签_页", "页数3", "页数1", "当前"})
      if (auto* label = window.find<ui::Label>(name)) label->setBackgroundColour(*colour);
    if (auto* frame = window.find<ui::Frame>("外形框_外形")) frame->setColour(*colour);
    for (const char* name : {"超级按钮_尾页", "超级按钮_上页", "超级按钮_首页", "超级按钮_下页"}) {
      auto* button = window.find<ui::ImageButton>(name);
      if (!button) continue;
      for (ui::ButtonState s : {ui::ButtonState::Normal, ui::ButtonState::Hover, ui::ButtonState::Pressed})
        button->setStateBackgroundColour(s, *colour);
    }
  }
  SetButtonImages(window, "超级按钮_打印", 51, 52, 53);
  SetButtonImages(window, "超级按钮_关闭", 9, 10, 11);
  SetButtonImages(window, "超级按钮_选择", 33, 34, 35);
  SetButtonImages(window, "超级按钮_统计", 201, 202, 203);
}

void SetButtonImages(ui::Window& window, const char* button, int a, int b, int c) {
  host::Breadcrumb("1001_053_1001_003");
  auto* target = window.find<ui::ImageButton>(button);
  const std::pair<ui::ButtonState, int> pictures[] = {
      {ui::ButtonState::Normal, a}, {ui::ButtonState::Hover, b}, {ui::ButtonState::Pressed, c}};
  for (const auto& [state, number] : pictures) {
    const std::string group = host::ThemeButtonImageGroup();
    if (target) target->setStateImageFromGroup(state, group, number);
  }
}

}  // namespace stocktake
