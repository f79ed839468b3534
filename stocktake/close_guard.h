// The close guard of StocktakeWindow: between InstallCloseGuard and
// AllowClose (the window's creation) the user's close requests (title bar,
// system menu, Alt+F4) are dropped; afterwards they pass. Closing by program
// (`超级按钮_关闭`) is not a request and is never dropped. The guarded window
// and whether it may close outlive the window.
#pragma once

#include <cstdint>

namespace stocktake {

// Handle 0: message box "请提供窗口句柄。" ("警告", 0x30), nothing else.
// Otherwise puts the previously guarded window's filter back (if that window
// is still alive), then guards `window`, which may not close yet.
void InstallCloseGuard(int32_t window);

// The filter: false (drop) for the guarded window until AllowClose;
// otherwise what the window's previous filter says (pass, when it had none).
bool CloseGuard(int32_t window);

// Handle 0: the same message box; otherwise the guarded window may close.
void AllowClose(int32_t window);

// The window the guard was last installed on, and whether it may close.
int32_t GuardedWindow();
bool CloseAllowed();

}  // namespace stocktake
