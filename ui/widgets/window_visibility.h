// Hiding a window of the module for a while without closing it (the print
// dialog while the report is generated): it stays open, keeps what the
// user entered, and shows again where it was.
#pragma once

namespace ui {

class Window;

void HideWindow(Window& window);
void ShowHiddenWindow(Window& window);

}  // namespace ui
