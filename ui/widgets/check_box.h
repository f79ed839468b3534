// Check box with a caption. Ticking by program (setChecked) runs no handler;
// the clicked handler runs after a user's click has toggled the box.
#pragma once

#include <functional>
#include <string>

#include "ui/widgets/control.h"

namespace ui {

class CheckBox : public Control {
 public:
  explicit CheckBox(QWidget* parent);

  void setCaption(const std::string& caption);
  std::string caption() const;
  bool isChecked() const;
  void setChecked(bool checked);

  void onClicked(std::function<void()> handler);
  // What a user's click does, for tests: toggles and runs the handler when
  // enabled.
  void click();

 private:
  std::function<void()> clicked_;
};

}  // namespace ui
