// The dialogs' controls as data: like ControlDefinition (control_definition.h)
// with the further kinds the print and formula dialogs use, a design-time
// state (ticked, disabled) and a picture. Plain kinds are built by
// BuildControls itself, so both tables make the same controls.
#pragma once

#include <cstdint>
#include <span>

#include "ui/widgets/control.h"
#include "ui/widgets/control_definition.h"

namespace ui {

class Window;

enum class DialogKind {
  Label,             // text: caption
  EditBox,           // text: content
  MultiLineEditBox,  // text: content
  ComboBox,          // text: items separated by '\n'
  PushButton,        // text: caption
  ListView,          // text: columns "title:widthPx" separated by '\n'
  CheckBox,          // text: caption
  RadioButton,       // text: caption; picture: line style 1..4 or 0
  GroupBox,          // text: caption
  TabControl,        // its pages follow as TabPage rows with it as parent
  TabPage,           // text: the tab's text; geometry: the whole tab control
  ColourPicker,      // starts white
  FontDialog,        // no visible area
  CheckListBox,
  PopupMenu,         // text: items separated by '\n'
};

inline constexpr uint32_t kTicked = 1;    // check box, radio button
inline constexpr uint32_t kDisabled = 2;

struct DialogControlDefinition {
  const char* name;
  DialogKind kind;
  const char* parent;  // "" = the window's client area
  Rect geometry;
  const char* text;
  uint32_t state = 0;
  int picture = 0;
};

// Creates every control of the table on `window`, in table order (parents
// before children).
void BuildDialogControls(Window& window, std::span<const DialogControlDefinition> definitions);

}  // namespace ui
