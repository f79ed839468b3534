// Search box: one line the user types a filter into, with a grey hint while
// it is empty and a button that clears it. Every change of the text, typed
// or cleared, calls the handler.
#pragma once

#include <functional>
#include <string>

#include "ui/widgets/control.h"

namespace ui {

class SearchBox : public Control {
 public:
  explicit SearchBox(QWidget* parent);

  void setHint(const std::string& hint);
  // Sets the text without calling the handler (restoring a saved filter).
  void setText(const std::string& text);
  std::string text() const;
  void onTextChanged(std::function<void()> handler);

 private:
  std::function<void()> changed_;
};

}  // namespace ui
