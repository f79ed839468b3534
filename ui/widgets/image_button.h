// Image button (`超级按钮`): a push button drawn from three state images
// (normal, hover, pressed) over three state background colours, with its
// caption on top. A state without an image shows its colour and a thin
// border, so a button whose theme images are missing still reads as a button.
#pragma once

#include <cstdint>
#include <string>

#include "ui/widgets/button.h"

namespace ui {

enum class ButtonState { Normal = 0, Hover = 1, Pressed = 2 };

class ImageButton : public Button {
 public:
  explicit ImageButton(QWidget* parent);

  // Picture `number` of an image group: the group is a directory, picture n
  // is the file n.png in it. Returns false, and leaves that state without an
  // image, when the picture cannot be loaded (no such group or file, or not
  // an image).
  bool setStateImageFromGroup(ButtonState state, const std::string& group, int number);
  bool hasStateImage(ButtonState state) const;

  void setStateBackgroundColour(ButtonState state, int32_t bgr);
};

}  // namespace ui
