// Image button (`超级按钮`): a push button drawn from three state images
// (normal, hover, pressed) over three state background colours, with its
// caption on top. A state without an image shows its colour and a thin
// border, so a button whose theme images are missing still reads as a button.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/widgets/control.h"

namespace ui {

enum class ButtonState { Normal = 0, Hover = 1, Pressed = 2 };

class ImageButton : public Control {
 public:
  explicit ImageButton(QWidget* parent);

  void setCaption(const std::string& caption);
  std::string caption() const;

  // Picture `number` of an image group: the group is a directory, picture n
  // is the file n.png in it. Returns false, and leaves that state without an
  // image, when the picture cannot be loaded (no such group or file, or not
  // an image).
  bool setStateImageFromGroup(ButtonState state, const std::string& group, int number);
  void clearStateImage(ButtonState state);
  bool hasStateImage(ButtonState state) const;

  void setStateBackgroundColour(ButtonState state, int32_t bgr);

  void onClicked(std::function<void()> handler);
  // What a user's click does, for tests: runs the handler when enabled.
  void click();

 private:
  std::function<void()> clicked_;
};

}  // namespace ui
