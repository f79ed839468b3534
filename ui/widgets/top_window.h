// The window at the top of the desktop's Z order, as far as the module can
// see it: the application's active window (the one the user works in).
#pragma once

#include <string>

namespace ui {

// Caption of that window; "" when there is none (or no Qt application).
std::string TopWindowCaption();

}  // namespace ui
