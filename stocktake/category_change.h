// `组合框_类别` chosen by the user: the window is rearranged for the new
// category, the list loses its rows and columns, `编辑框_部门` is emptied
// and the page bar shows the empty state. The window's results stay.
#pragma once

namespace stocktake {

class StocktakeWindow;

void CategoryChanged(StocktakeWindow& window);

// Shows the date range (index 0) or the selection box and button (1, 2);
// any other index changes nothing.
void ArrangeForCategory(StocktakeWindow& window, int selectedIndex);

}  // namespace stocktake
