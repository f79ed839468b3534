// Owned windows. A window shown fully modal blocks every window that it
// does not own, so a dialog opened from it (not modal itself) must be owned
// by it to take input; an owned window stays above its owner and goes with
// it when the owner's window is destroyed. Also: bringing a window to the
// front, centring a dialog over its owner, and work deferred until the
// current event handler has returned.
#pragma once

#include <functional>

namespace ui {

class Control;
class Window;

// Makes `window` owned by the top-level window that holds `control` (by
// `owner` in the second form). Call before the window is first shown. A
// control without a window changes nothing.
void SetOwner(Window& window, const Control& control);
void SetOwner(Window& window, const Window& owner);

// True while the window is open and its widget exists (an owned window's
// widget goes with its owner's, without a close event).
bool IsShowing(const Window& window);

// Shows an open window again if it was hidden, raises and activates it.
void BringToFront(Window& window);
void CentreOver(Window& window, const Window& owner);

// Runs `work` from the event loop once the current handler has returned:
// for destroying a window from one of its own handlers. Without a Qt
// application it runs at once; work the application ends before is dropped
// with the process, never while Qt tears down its event queue.
void RunLater(std::function<void()> work);

}  // namespace ui
