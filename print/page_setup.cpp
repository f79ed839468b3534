#include "print/page_setup.h"

#include "print/busy_window.h"
#include "print/report_dialog_handover.h"
#include "ui/report/report_table.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/window_visibility.h"

namespace print {

namespace {

constexpr int kPrintMargin = 180;

int RowsPerPageOf(const ReportSettings& s) {
  // The page's data rows and its footer row.
  return s.rowsPerPage == 0 ? 0 : s.rowsPerPage + 1;
}

}  // namespace

bool ApplyPageSetup(ui::ReportTable& table, int totalWidth, const ReportSettings& settings) {
  ui::PageSettings page = table.pageSettings();
  page.paper = settings.paper;
  page.orientation = settings.orientation;
  page.zoom = 100;
  table.setPageSettings(page);
  const int printable = table.printableWidth();

  if (totalWidth > printable) {
    if (BusyWindow* busy = CurrentBusyWindow()) ui::HideWindow(*busy->window);
    const int answer = ui::ShowMessageBox(kTooWideQuestion, "询问",
                                          ui::kMbIconQuestion | ui::kMbOkCancel);
    if (answer != ui::kIdOk) {
      ShowPrintSetupOnFirstTab();
      EndBusy();
      return false;
    }
    page = table.pageSettings();
    page.zoom = ui::kZoomFitToWidth;
    // The margins stay as they are; the chosen paging and page numbers hold
    // for a scaled report too (its footer rows were placed for them).
    page.rowsPerPage = RowsPerPageOf(settings);
    page.pageNumberPosition = settings.pageNumberPosition;
    table.setPageSettings(page);
    return true;
  }

  page = table.pageSettings();
  page.leftMargin = settings.centred == 1 ? (printable + 200 - totalWidth) / 2 : kPrintMargin;
  page.paper = settings.paper;
  page.orientation = settings.orientation;
  page.topMargin = kPrintMargin;
  page.bottomMargin = kPrintMargin;
  page.zoom = 100;
  page.rowsPerPage = RowsPerPageOf(settings);
  page.pageNumberPosition = settings.pageNumberPosition;
  table.setPageSettings(page);
  return true;
}

}  // namespace print
