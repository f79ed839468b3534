// StocktakeWindow: created, shown fully modal and run until the user closes
// it. Creates the Qt application object first if the process has none.
#pragma once

namespace stocktake {

void ShowStocktakeWindowModal();

}  // namespace stocktake
