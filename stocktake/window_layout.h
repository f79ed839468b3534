// LayoutStocktakeWindow: StocktakeWindow's controls follow its client area.
// The list fills the width with 8-pixel margins, close and print sit in the
// bottom right corner with the page bar right-aligned just above them, and
// the statistics and select buttons follow the category's controls (after
// the date range for by time, at the right edge otherwise). Sizes that
// would fall below zero in a tiny window are held at zero.
#pragma once

namespace stocktake {

class StocktakeWindow;

// Size-changed handler: breadcrumb, then ArrangeStocktakeControls.
void LayoutStocktakeWindow(StocktakeWindow& window);

// The arrangement alone, for the current client size and the current
// selection of `组合框_类别` (the category change uses it too).
void ArrangeStocktakeControls(StocktakeWindow& window);

}  // namespace stocktake
