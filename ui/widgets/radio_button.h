// Radio button with a caption and, optionally, a small picture in front of
// the caption. Buttons with the same parent (a group box, a tab page) form
// one choice: ticking one unticks the others. None need be ticked at first.
// Ticking by program runs no handler; the clicked handler runs after a
// user's click.
#pragma once

#include <functional>
#include <string>

#include "ui/widgets/control.h"

namespace ui {

class RadioButton : public Control {
 public:
  explicit RadioButton(QWidget* parent);

  void setCaption(const std::string& caption);
  std::string caption() const;
  bool isChecked() const;
  // Unticking by program leaves the choice empty.
  void setChecked(bool checked);
  // One of the line-style pictures (ui/widgets/line_style_picture.h), 1..4;
  // 0 removes the picture.
  void setLineStylePicture(int style);
  bool hasPicture() const;

  void onClicked(std::function<void()> handler);
  // What a user's click does, for tests: ticks and runs the handler when
  // enabled.
  void click();

 private:
  std::function<void()> clicked_;
};

}  // namespace ui
