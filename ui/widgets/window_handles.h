// 32-bit window handles for top-level windows, the equivalent of the
// Windows HWND the module's routines pass around (close guard, preview
// watch, print dialog). A handle names one top-level widget for as long as
// that widget lives; 0 is no window. Handles are given out on first use and
// never reused within the process.
//
// Also the user32 walk over top-level windows by caption (FindWindowExA with
// GetWindowTextA).
#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace ui {

// The handle of a top-level widget, assigned on first call. Null gives 0.
int32_t HandleOf(QWidget* topLevel);
// The widget of a handle; null for 0, an unknown handle or a destroyed widget.
QWidget* WidgetOfHandle(int32_t handle);

// A window exists while its widget lives and is shown (a closed window is
// hidden, and counts as gone).
bool WindowExists(int32_t handle);
// Caption of an existing window; "" otherwise.
std::string WindowCaption(int32_t handle);

// First shown top-level window whose caption equals `caption` exactly, in
// the application's order of top-level windows; 0 when there is none (or no
// Qt application at all).
int32_t FindTopLevelWindowByCaption(const std::string& caption);

}  // namespace ui
