// Plain push button with a caption.
#pragma once

#include <functional>
#include <string>

#include "ui/widgets/control.h"

namespace ui {

class PushButton : public Control {
 public:
  explicit PushButton(QWidget* parent);

  void setCaption(const std::string& caption);
  std::string caption() const;
  void onClicked(std::function<void()> handler);
  // What a user's click does, for tests: runs the handler when enabled.
  void click();

 private:
  std::function<void()> clicked_;
};

}  // namespace ui
