#include "stocktake/close_guard.h"

#include "ui/widgets/message_box.h"
#include "ui/widgets/window.h"
#include "ui/widgets/window_handles.h"

namespace stocktake {

namespace {

// The filter the guard replaced on GuardedWindow (its "previous procedure").
ui::CloseRequestFilter& PreviousFilter() {
  static ui::CloseRequestFilter previous;
  return previous;
}

// The window under the guard and whether it may be closed yet; they outlive
// the window, as its replaced filter does.
struct GuardState {
  int32_t guardedWindow = 0;
  bool closeAllowed = false;
};
GuardState& Guard() {
  static GuardState state;
  return state;
}

void AskForHandle() {
  ui::ShowMessageBox("请提供窗口句柄。", "警告", ui::kMbIconExclamation | ui::kMbOk);
}

}  // namespace

void InstallCloseGuard(int32_t window) {
  if (window == 0) {
    AskForHandle();
    return;
  }
  GuardState& g = Guard();
  if (g.guardedWindow != 0 && ui::WidgetOfHandle(g.guardedWindow))
    ui::SetCloseRequestFilter(g.guardedWindow, PreviousFilter());
  g.closeAllowed = false;
  g.guardedWindow = window;
  PreviousFilter() = ui::SetCloseRequestFilter(window, CloseGuard);
}

bool CloseGuard(int32_t window) {
  const GuardState& g = Guard();
  if (window == g.guardedWindow && !g.closeAllowed) return false;
  return PreviousFilter() ? PreviousFilter()(window) : true;
}

void AllowClose(int32_t window) {
  if (window == 0) {
    AskForHandle();
    return;
  }
  Guard().closeAllowed = true;
}

int32_t GuardedWindow() { return Guard().guardedWindow; }
bool CloseAllowed() { return Guard().closeAllowed; }

}  // namespace stocktake
