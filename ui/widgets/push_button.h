// Plain push button with a caption.
#pragma once

#include "ui/widgets/button.h"

namespace ui {

class PushButton : public Button {
 public:
  explicit PushButton(QWidget* parent);
};

}  // namespace ui
