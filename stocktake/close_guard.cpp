#include "stocktake/close_guard.h"

#include "module/module_globals.h"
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

void AskForHandle() {
  ui::ShowMessageBox("请提供窗口句柄。", "警告", ui::kMbIconExclamation | ui::kMbOk);
}

}  // namespace

void InstallCloseGuard(int32_t window) {
  if (window == 0) {
    AskForHandle();
    return;
  }
  ModuleGlobals& g = Globals();
  if (g.GuardedWindow != 0 && ui::WidgetOfHandle(g.GuardedWindow))
    ui::SetCloseRequestFilter(g.GuardedWindow, PreviousFilter());
  g.CloseAllowed = 0;
  g.GuardedWindow = window;
  PreviousFilter() = ui::SetCloseRequestFilter(window, CloseGuard);
}

bool CloseGuard(int32_t window) {
  const ModuleGlobals& g = Globals();
  if (window == g.GuardedWindow && g.CloseAllowed == 0) return false;
  return PreviousFilter() ? PreviousFilter()(window) : true;
}

void AllowClose(int32_t window) {
  if (window == 0) {
    AskForHandle();
    return;
  }
  Globals().CloseAllowed = 1;
}

}  // namespace stocktake
