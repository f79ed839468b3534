// StocktakeWindow: created, shown fully modal and run until the user closes
// it. At most one is open at a time; its behaviour (creation, layout, theme,
// close guard, categories, page display) lives in the files beside this one.
#pragma once

#include <memory>

namespace ui {
class Window;
}

namespace stocktake {

// Entry routine step 5. Creates the Qt application object first if the
// process has none; returns after the window has closed. False, with nothing
// shown, when no window can be opened (no display, no widget application).
bool ShowStocktakeWindowModal();

// A new StocktakeWindow with its controls and handlers; its creation steps
// run when it is first shown. The Qt application must exist. The previous
// window, if one is still alive, stops being the open one.
std::unique_ptr<ui::Window> CreateStocktakeWindow();

// The StocktakeWindow that exists now; null when none does. Handlers of
// other files reach its controls through it.
ui::Window* OpenStocktakeWindow();

}  // namespace stocktake
