// Keyboard focus of controls, and the caret of an edit box.
#pragma once

namespace ui {

class Control;
class EditBox;

void SetFocus(Control& control);
// True when the control is its window's focus widget: the one that holds
// the keyboard focus whenever the window is active.
bool HasFocus(const Control& control);
// Focus on the edit box with the caret after its last character.
void FocusAtEnd(EditBox& edit);

}  // namespace ui
