// Combo box (drop-down list): items with a text and an optional whole-number
// item value, one selected index (-1 = none).
//
// The selection-changed handler runs only when the user chooses an item;
// selecting by program (setSelectedIndex) never runs it, so code that fills
// the list can set the selection without starting the user's action.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/widgets/control.h"

namespace ui {

class ComboBox : public Control {
 public:
  explicit ComboBox(QWidget* parent);

  void clear();
  // Returns the new item's index.
  int addItem(const std::string& text, std::optional<int32_t> value = std::nullopt);
  void removeItem(int index);
  int count() const;
  std::string itemText(int index) const;
  std::optional<int32_t> itemValue(int index) const;

  int selectedIndex() const;
  // -1, or an index out of range, selects nothing. Runs no handler.
  void setSelectedIndex(int index);
  std::string selectedText() const;
  // Index of the first item whose text equals `text` exactly (case
  // included), searching the whole list from the first item; -1 if none.
  int findExact(const std::string& text) const;

  void onSelectionChanged(std::function<void()> handler);
  // What a user's choice does: select `index` and run the handler. For
  // tests and keyboard-free drivers.
  void chooseAsUser(int index);

 private:
  std::function<void()> selectionChanged_;
};

}  // namespace ui
