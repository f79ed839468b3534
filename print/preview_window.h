// The report's print preview and the watch over it. OpenPreview closes the
// print dialog, hides BusyWindow, opens the preview window ("打印预览") of
// the grid 表格1 and starts BusyWindow's 200 ms timer. Each tick looks for
// a top-level window captioned "打印预览"; once a look has found none, the
// next tick stops the timer and closes BusyWindow, so BusyWindow (and the
// report it holds) lasts until the preview has gone.
#pragma once

#include <cstdint>

namespace print {

inline constexpr int kPreviewWatchInterval = 200;

void OpenPreview();

// The first top-level window captioned "打印预览", 0 when there is none.
int32_t FindPreviewWindow();

// 时钟1's timer event: looks again, into BusyWindow's previewWindowHandle.
void PreviewWatchTick();

}  // namespace print
