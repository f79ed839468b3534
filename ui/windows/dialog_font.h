// The font the dialogs are laid out for: 宋体 at 9 points (12-pixel Chinese
// characters), falling back to the installed CJK font. Set on the window
// before its controls are made, so that they all inherit it.
#pragma once

namespace ui {

class Window;

void UseDialogFont(Window& window);

}  // namespace ui
