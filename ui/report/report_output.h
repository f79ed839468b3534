// Report output that needs no Qt header at the caller: a PDF file.
#pragma once

#include <string>

#include "platform/status.h"

namespace report {
class ReportTable;
}  // namespace report

namespace ui {


// Renders every page into a PDF at `path` (paper and orientation from the
// table's page settings), through a temporary file that is checked before
// it replaces the target (platform/file_replacement.h): on any failure the
// error says why, and what was at `path` stays as it was.
platform::Status WriteReportPdf(const report::ReportTable& table, const std::string& path);

// Pages the report prints on.
int ReportPageCount(const report::ReportTable& table);

}  // namespace ui
