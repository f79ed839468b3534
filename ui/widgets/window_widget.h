// The Qt widget behind ui::Window (ui/ only): forwards resize and close
// events to the Window's callbacks and asks the close filter.
#pragma once

#include <QWidget>

#include <functional>

#include "ui/widgets/window.h"

namespace ui::detail {

class WindowWidget : public QWidget {
 public:
  WindowWidget();

  std::function<void()> sizeChanged;
  std::function<void()> closed;
  CloseRequestFilter closeFilter;
  // Set while the program itself closes the window.
  bool closingByProgram = false;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace ui::detail
