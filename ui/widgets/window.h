// A top-level window of the module and the controls on it.
//
// The Window owns its Qt widget and every control created with add<T>();
// destroying the Window destroys them all. Controls are found by their
// control name (also their Qt object name). Geometry is in pixels: the
// window's position is its outer top-left corner on the screen, its size is
// the client area's (what the controls are laid out in).
//
// Events are plain callbacks: created (once, just before the window first
// shows), size changed (every resize of the client area, including the first
// showing), closed (after a close was accepted).
//
// Close requests from the user (title bar button, system menu, Alt+F4, or a
// QWidget::close() from outside) go through the window's close filter, the
// equivalent of a replaced window procedure for WM_CLOSE: SetCloseRequestFilter.
// close() by program is not filtered.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/widgets/control.h"

class QWidget;

namespace ui {

class Window {
 public:
  explicit Window(const std::string& caption = std::string());
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The window's 32-bit handle (ui/widgets/window_handles.h); never 0.
  int32_t handle() const;
  // The Window whose handle this is; null for 0, unknown or destroyed ones.
  static Window* FromHandle(int32_t handle);

  void setCaption(const std::string& caption);
  std::string caption() const;
  void setPosition(int left, int top);
  void setClientSize(int width, int height);
  // The smallest client size the user (or setClientSize) can give it.
  void setMinimumClientSize(int width, int height);
  int clientWidth() const;
  int clientHeight() const;
  // Maximised (before the window first shows: it opens so), and the client
  // size it has when not maximised.
  void setMaximised(bool maximised);
  bool isMaximised() const;
  int normalClientWidth() const;
  int normalClientHeight() const;
  // Shrinks the window (not below its smallest size), then moves it, so
  // that it lies wholly in its screen's work area: a size kept on a larger
  // screen must not leave its buttons out of reach.
  void fitOnScreen();
  // Colour 0x00BBGGRR of the client area.
  void setBackgroundColour(int32_t bgr);
  // A fixed border: the user cannot resize the window.
  void setFixedBorder(bool fixed);

  void onCreated(std::function<void()> handler);
  void onSizeChanged(std::function<void()> handler);
  void onClosed(std::function<void()> handler);

  // Fully modal (every other window of the application is blocked); returns
  // once the window has closed. Must not be called while it is open.
  void showModal();
  // Shown without blocking; returns at once.
  void showModeless();
  // Closes by program (the close filter is not asked). Nothing happens when
  // the window is not open.
  void close();
  bool isOpen() const;

  // A control of kind T (Label, ComboBox, ImageButton ...) named `name`, on
  // the client area or, when `parentName` names a control of this window
  // (a Frame), on that control. An empty or unknown parent means the window.
  // A second control with the same name replaces the first in find().
  template <class T>
  T* add(const std::string& name, const std::string& parentName, const Rect& geometry) {
    auto control = std::make_unique<T>(parentWidget(parentName));
    T* raw = control.get();
    adopt(std::move(control), name, geometry);
    return raw;
  }

  Control* findControl(const std::string& name) const;
  template <class T>
  T* find(const std::string& name) const {
    return dynamic_cast<T*>(findControl(name));
  }
  // A control the window's own table creates: one missing is a programming
  // error, caught by the first test that opens the window, so it stops the
  // program with a line naming it.
  template <class T>
  T* require(const char* name) const {
    T* control = find<T>(name);
    if (!control) MissingControl(name);
    return control;
  }

  // The window's Qt widget, for ui/ code and tests.
  QWidget* widget() const;

 private:
  [[noreturn]] void MissingControl(const char* name) const;
  QWidget* parentWidget(const std::string& parentName) const;
  void adopt(std::unique_ptr<Control> control, const std::string& name, const Rect& geometry);
  void show(bool modal);

  struct State;
  std::unique_ptr<State> state_;
};

// Close filter of a window: true lets a user's close request through, false
// drops it. An empty filter lets every request through.
using CloseRequestFilter = std::function<bool(int32_t handle)>;

// Replaces the close filter of the window `handle` and returns the one it
// had (the previous procedure, to chain to or to put back). Unknown handles:
// nothing happens and an empty filter comes back.
CloseRequestFilter SetCloseRequestFilter(int32_t handle, CloseRequestFilter filter);

}  // namespace ui
