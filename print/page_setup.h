// ApplyPageSetup: the page setup of the report BusyWindow holds
// (report/report_page_setup.h), with the window's part of it: a report
// wider than the paper asks whether to print it scaled to the paper (OK) or
// to go back to the print dialog (Cancel).
#pragma once

#include "report/report_settings.h"
#include "report/report_table.h"

namespace print {

// W: total width of the report. True: go on to the preview. False: the
// user declined the scaling; the print dialog is shown again on its first
// tab and the busy state has ended.
bool ApplyPageSetup(report::ReportTable& table, int totalWidth, const report::ReportSettings& settings);

}  // namespace print
