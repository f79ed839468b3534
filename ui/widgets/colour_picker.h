// Colour picker (`颜色选择器`): a small field filled with its colour; a
// click opens the colour dialog, and the colour chosen there becomes the
// picker's. A disabled picker still shows its colour, dimmed, and opens
// nothing. Colours are Windows values 0x00BBGGRR.
//
// Tests install a responder in place of the dialog, as with message boxes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "ui/widgets/control.h"

namespace ui {

class ColourPicker : public Control {
 public:
  explicit ColourPicker(QWidget* parent);

  int32_t colour() const;
  // Only the low 24 bits count.
  void setColour(int32_t bgr);

  // What a user's click does: opens the dialog (when enabled) and takes the
  // colour chosen there; returns whether one was chosen.
  bool click();
};

// Given the current colour, answers with a chosen one or nothing
// (cancelled). An empty responder puts the real dialog back.
using ColourDialogResponder = std::function<std::optional<int32_t>(int32_t current)>;
void SetColourDialogResponder(ColourDialogResponder responder);

// The colour dialog (or its responder) on its own.
std::optional<int32_t> ChooseColour(int32_t current);

}  // namespace ui
