// List box with a check box per item (`选择列表框`). Items are addressed
// from 0. Ticking by program runs no handler.
#pragma once

#include <string>

#include "ui/widgets/control.h"

namespace ui {

class CheckListBox : public Control {
 public:
  explicit CheckListBox(QWidget* parent);

  void clear();
  // Returns the new item's index.
  int addItem(const std::string& text, bool checked = false);
  // Out of range: nothing happens.
  void removeItem(int index);
  int count() const;
  std::string itemText(int index) const;
  bool isChecked(int index) const;
  void setChecked(int index, bool checked);
  // Index of the first item whose text equals `text` exactly; -1 if none.
  int findExact(const std::string& text) const;
};

}  // namespace ui
