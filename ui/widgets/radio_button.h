// Radio button with a caption and, optionally, a small picture in front of
// the caption. Buttons with the same parent (a group box, a tab page) form
// one choice: ticking one unticks the others. None need be ticked at first.
// Ticking by program runs no handler; the clicked handler runs after a
// user's click.
#pragma once

#include "ui/widgets/button.h"

namespace ui {

class RadioButton : public Button {
 public:
  explicit RadioButton(QWidget* parent);

  bool isChecked() const;
  // Unticking by program leaves the choice empty.
  void setChecked(bool checked);
  // One of the line-style pictures (ui/widgets/line_style_picture.h), 1..4;
  // 0 removes the picture.
  void setLineStylePicture(int style);
  bool hasPicture() const;
};

}  // namespace ui
