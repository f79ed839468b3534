// InsertPageFooters: repeats the page footer line in the report. A footer
// row is merged over all columns, holds the footer text (font size 30,
// alignment 1) and has line style 0x0D, so it stands outside the grid.
//
// Fixed paging (rows per page N > 0): a footer after every N-th data row.
// Automatic paging (N = 0): a footer after every N' - 1 body rows, N'
// measured from the page height, the margins, the title and header rows
// and the data row height the table holds when this runs. Either way one
// footer row is appended at the end.
#pragma once

#include <string>

namespace report {

class ReportTable;


// F: font size of the report's rows; t: the footer line; N: rows per page.
void InsertPageFooters(ReportTable& table, int fontSize, const std::string& footer,
                       int rowsPerPage);

// N' of automatic paging for the table as it stands; below 1 when a page
// has no room for the fonts.
int AutomaticFooterInterval(const ReportTable& table, int fontSize);

}  // namespace report
