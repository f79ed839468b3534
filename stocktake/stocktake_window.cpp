#include "stocktake/stocktake_window.h"

namespace stocktake {

// Placeholder until the window exists: opens nothing.
void ShowStocktakeWindowModal() {}

}  // namespace stocktake
