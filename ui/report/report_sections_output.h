// Several reports as one PDF, each starting on a new page: the sections of
// a count sheet. No Qt header at the caller.
#pragma once

#include <string>
#include <vector>

namespace report {
class ReportTable;
}  // namespace report

namespace ui {

// Renders the pages of every table in order into a PDF at `path` (paper and
// orientation of the first table). False when the file cannot be written or
// there is no table; a partial file is removed.
bool WriteReportSectionsPdf(const std::vector<report::ReportTable>& tables, const std::string& path);

}  // namespace ui
