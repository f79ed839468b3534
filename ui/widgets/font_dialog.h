// Font selection dialog (`选择字体对话框`): a control without a visible area
// that remembers the last font chosen and opens the dialog on request. It
// starts with 宋体, 9 points, black, not bold. The dialog offers family,
// point size, bold and colour; cancelling keeps the previous choice.
//
// Tests install a responder in place of the dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/widgets/control.h"

namespace ui {

struct FontChoice {
  std::string family = "宋体";
  int32_t colour = 0;  // 0x00BBGGRR
  bool bold = false;
  double pointSize = 9;
};

class FontDialog : public Control {
 public:
  explicit FontDialog(QWidget* parent);

  const FontChoice& choice() const { return choice_; }
  void setChoice(const FontChoice& choice) { choice_ = choice; }

  // Shows the dialog modal; true when the user chose a font (then choice()
  // is that font).
  bool open();

 private:
  FontChoice choice_;
};

// Given the current choice, answers with a new one or nothing (cancelled).
// An empty responder puts the real dialog back.
using FontDialogResponder = std::function<std::optional<FontChoice>(const FontChoice& current)>;
void SetFontDialogResponder(FontDialogResponder responder);

}  // namespace ui
