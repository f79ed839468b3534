#include "print/preview_window.h"

#include "print/busy_window.h"
#include "print/print_state.h"
#include "print/report_dialog_handover.h"
#include "ui/report/report_preview.h"
#include "ui/widgets/window.h"
#include "ui/widgets/window_handles.h"
#include "ui/widgets/window_visibility.h"

namespace print {

void OpenPreview() {
  ClosePrintSetupLater();
  BusyWindow& busy = LoadBusyWindow();
  ui::HideWindow(*busy.window);
  ui::OpenReportPreview(busy.dataSource.table());
  SetBusyIndication(false);
  FindPreviewWindow();
  busy.timer.onTick([] { PreviewWatchTick(); });
  busy.timer.setInterval(kPreviewWatchInterval);
}

void FindPreviewWindow() {
  ThePrintState().previewWindowHandle = 0;
  ThePrintState().previewWindowHandle = ui::FindTopLevelWindowByCaption(ui::kPreviewCaption);
}

void PreviewWatchTick() {
  if (ThePrintState().previewWindowHandle == 0) {
    if (BusyWindow* busy = CurrentBusyWindow()) busy->timer.setInterval(0);
    CloseBusyWindow();
    return;
  }
  FindPreviewWindow();
}

}  // namespace print
