// One control of a window: the common part of every control kind (name,
// geometry, visibility, enabled state, font). The window that created the
// control owns it (ui::Window); the Qt widget behind it is a child of the
// window's widget, and its Qt object name is the control name, so code and
// tests find it by that name.
//
// Every call is safe after the widget is gone (the window was destroyed):
// setters then do nothing and getters give 0, "" or false.
#pragma once

#include <memory>
#include <string>

class QWidget;

namespace ui {

// Pixels; left and top relative to the parent's client area.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const;

  int left() const;
  int top() const;
  int width() const;
  int height() const;
  Rect geometry() const;
  // Negative widths and heights count as 0.
  void setGeometry(const Rect& r);
  void move(int left, int top);
  void resize(int width, int height);

  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  // False once hidden, true once shown again, whether or not the window is
  // on screen yet.
  bool isShown() const;

  void setEnabled(bool enabled);
  bool isEnabled() const;

  // The tip shown while the mouse rests on the control; "" for none.
  void setToolTip(const std::string& tip);

  // Font family (宋体 falls back to the installed CJK font), size in points
  // (0 keeps the size).
  void setFont(const std::string& family, int pointSize);

  // The Qt widget, for ui/ code and tests; null once it is gone.
  QWidget* widget() const;

 protected:
  explicit Control(QWidget* widget);
  // For kinds that swap their widget (an edit box turning multi-line).
  void replaceWidget(QWidget* widget);

 private:
  friend class Window;
  void setName(const std::string& name);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ui
