// The font a control shows its text in, as the print module reads it from
// the printed list (its point size sets the report's default font size).
#pragma once

namespace ui {

class Control;

// Point size of the control's font; 0 when the control's widget is gone.
double FontPointSize(const Control& control);

}  // namespace ui
