// Check box with a caption. Ticking by program (setChecked) runs no handler;
// the clicked handler runs after a user's click has toggled the box.
#pragma once

#include "ui/widgets/button.h"

namespace ui {

class CheckBox : public Button {
 public:
  explicit CheckBox(QWidget* parent);

  bool isChecked() const;
  void setChecked(bool checked);
};

}  // namespace ui
