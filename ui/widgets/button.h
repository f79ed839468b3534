// The common part of the clickable controls (push button, check box, radio
// button, image button): a caption, and a clicked handler that runs after a
// user's click only, never when the program ticks or changes the button.
#pragma once

#include <functional>
#include <string>

#include "ui/widgets/control.h"

class QAbstractButton;

namespace ui {

class Button : public Control {
 public:
  void setCaption(const std::string& caption);
  std::string caption() const;

  void onClicked(std::function<void()> handler);
  // What a user's click does, for tests: when the button is enabled, toggles
  // a check box or ticks a radio button, then runs the handler.
  void click();

 protected:
  explicit Button(QAbstractButton* button);
  // Null once the widget is gone.
  QAbstractButton* button() const;

 private:
  std::function<void()> clicked_;
};

}  // namespace ui
