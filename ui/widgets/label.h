// Label: a caption on the window's background, or on a colour of its own.
// A transparent label (the default kind `透明标签`) shows the parent through;
// a plain label (`标签`) can be given a background colour.
#pragma once

#include <cstdint>
#include <string>

#include "ui/widgets/control.h"

namespace ui {

class Label : public Control {
 public:
  explicit Label(QWidget* parent);

  void setCaption(const std::string& caption);
  std::string caption() const;
  // The caption's width in pixels in the label's font.
  int captionWidth() const;
  // Colour 0x00BBGGRR; the label stops being transparent.
  void setBackgroundColour(int32_t bgr);
  void setTransparent(bool transparent);
  // A caption wider than the label ends in "…" where it is cut, instead of
  // stopping mid-word; caption() is still the whole text.
  void setElidedWhenCut(bool elided);
};

}  // namespace ui
