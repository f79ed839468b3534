// `stocktake report`: the whole result as a PDF report with the print
// settings saved in the window's print dialog, through the module's own
// report builder; drawn offscreen, with no window and no dialog.
#pragma once

#include <optional>
#include <string>

#include "platform/status.h"
#include "print/print_settings.h"
#include "report/report_source.h"
#include "statistics/stock_quantity.h"
#include "tools/result_table.h"

namespace tools {

// Whether a file can be written at `pdfPath`, and why not. Asked before
// the run, so a long run does not end in a report that has nowhere to go.
// Touches neither the target nor anything beside it.
platform::Status CheckReportPath(const std::string& pdfPath);

// The print settings saved in the window's print dialog; what could not be
// read of them is said in a warning.
std::optional<print::PrintSettings> SavedPrintSettings();

// The offscreen Qt application reports are drawn in, made once.
platform::Status StartOffscreenDrawing();

// `source` as a PDF report with the saved print settings (as the window's
// preview would make it), drawn offscreen.
// Notices and questions are said on standard error; with `declineQuestions`
// a question ends it without a report.
platform::Status WriteReportOf(const report::ReportSource& source, const std::string& pdfPath,
                               bool declineQuestions = false);

// The result as WriteReportOf writes it; under the exact rule the
// statistics row holds the exact totals. `subject` (result_subject.h) is
// the line under the title, as the saved settings print it.
platform::Status WriteReport(const ResultTable& table, const std::string& pdfPath,
                             stocktake::QuantityRule rule = stocktake::QuantityRule::kWhole,
                             bool declineQuestions = false, const std::string& subject = "");

}  // namespace tools
