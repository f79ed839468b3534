// Row selection and removal on a ui::ListView (which owns the rows), and
// the right-click event of any control. Kept apart from ListView itself
// because only the print dialog's list of computed columns needs them.
#pragma once

#include <functional>

namespace ui {

class Control;
class ListView;

// The selected row, -1 when none is (the list selects one row at a time).
int SelectedRow(const ListView& list);
// -1 or a row out of range clears the selection.
void SelectRow(ListView& list, int row);
// Out of range: nothing happens. The rows after it move up by one; no row
// is selected afterwards.
void DeleteRow(ListView& list, int row);

// Runs `handler` when the user right-clicks the control (or presses the
// context-menu key on it); on a list the row under the mouse is selected
// first.
void OnRightClick(Control& control, std::function<void()> handler);

}  // namespace ui
