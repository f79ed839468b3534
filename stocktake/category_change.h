// `组合框_类别` chosen by the user: the window is rearranged for the new
// category, the list loses its rows and columns, `编辑框_部门` is emptied
// and the page bar shows the empty state. The results in ModuleGlobals stay.
#pragma once

namespace stocktake {

void CategoryChanged();

// Shows the date range (index 0) or the selection box and button (1, 2);
// any other index changes nothing.
void ArrangeForCategory(int selectedIndex);

}  // namespace stocktake
