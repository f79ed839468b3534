// LayoutStocktakeWindow: StocktakeWindow's controls follow its client area.
// The list fills the width with 8-pixel margins, close and print sit in the
// bottom right corner with the page bar right-aligned just above them, and
// the statistics and select buttons follow the category's controls (after
// the date range for by time, at the right edge otherwise). The window
// holds at its smallest size (ui/windows/stocktake_window_definition.h),
// where every category's controls still stand clear of each other; below
// the design width the find box gives up room first. Sizes that would fall
// below zero are held at zero.
#pragma once

namespace stocktake {

class StocktakeWindow;

// Size-changed handler: breadcrumb, then ArrangeStocktakeControls.
void LayoutStocktakeWindow(StocktakeWindow& window);

// The arrangement alone, for the current client size and the current
// selection of `组合框_类别` (the category change uses it too).
void ArrangeStocktakeControls(StocktakeWindow& window);

}  // namespace stocktake
