// Report output that needs no Qt header at the caller: a PDF file.
#pragma once

#include <string>

namespace report {
class ReportTable;
}  // namespace report

namespace ui {


// Renders every page into a PDF at `path` (paper and orientation from the
// table's page settings). False when the file cannot be written; a partial
// file is removed.
bool WriteReportPdf(const report::ReportTable& table, const std::string& path);

// Pages the report prints on.
int ReportPageCount(const report::ReportTable& table);

}  // namespace ui
