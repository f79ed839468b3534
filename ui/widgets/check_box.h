// Check box with a caption. Ticking by program (setChecked) runs no handler;
// the clicked handler runs after a user's click has toggled the box.
#pragma once

#include <string>

#include "ui/widgets/button.h"

namespace ui {

class Window;

class CheckBox : public Button {
 public:
  explicit CheckBox(QWidget* parent);

  bool isChecked() const;
  void setChecked(bool checked);
};

// The check box `name` of `window`: whether it is ticked (false where there
// is none), and ticking it by program (nothing where there is none).
bool IsTicked(const Window& window, const std::string& name);
void SetTicked(Window& window, const std::string& name, bool ticked);

}  // namespace ui
