// BusyWindow: the small window shown while a report is generated, and the
// owner of the table component that holds the report (数据源1 shown by the
// grid 表格1) and of the timer that watches the preview. Loaded on first use, not modal and
// without a parent; closed by the watch once the preview has gone
// (preview_window.h), and loaded afresh by the next run.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/report/interval_timer.h"
#include "ui/report/report_data_source.h"

namespace ui {
class Label;
class ReportGrid;
class Window;
}  // namespace ui

namespace print {

struct BusyWindow {
  BusyWindow();  // builds the window, shows nothing
  ~BusyWindow();

  std::unique_ptr<ui::Window> window;
  ui::Label* label;       // 标签1
  ui::ReportGrid* grid;   // 表格1
  ui::ReportDataSource dataSource;  // 数据源1
  ui::IntervalTimer timer;            // 时钟1
  int32_t previewWindowHandle = 0;  // the preview found by the watch's last look, 0 for none
};

// The loaded BusyWindow; null when it is not loaded.
BusyWindow* CurrentBusyWindow();
// Loads it if need be.
BusyWindow& LoadBusyWindow();
// Closes and unloads it (the report goes with it).
void CloseBusyWindow();

// Load if need be, show, switch the busy indication (wait cursor) on.
void BeginBusy();
// Hide BusyWindow, switch the busy indication off.
void EndBusy();
void SetBusyIndication(bool on);
bool BusyIndicationOn();

// Grid 表格1 attached to 数据源1 (true) or detached (false, no redraws).
void AttachGrid(BusyWindow& busy, bool attached);

}  // namespace print
