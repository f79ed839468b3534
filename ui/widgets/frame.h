// Frame container (`外形框`): a bordered panel that other controls use as
// their parent; their geometry is relative to the frame's top-left corner.
#pragma once

#include <cstdint>

#include "ui/widgets/control.h"

namespace ui {

class Frame : public Control {
 public:
  explicit Frame(QWidget* parent);

  // Fill colour 0x00BBGGRR of the panel.
  void setColour(int32_t bgr);
};

}  // namespace ui
