// Laying a report's body out on pages: where each page ends, the page
// footer line at the foot of every page, and the rows a page takes.
//
// The body rows are the rows below the heading rows when this runs: the
// data rows, then the totals row when there is one. Pages are measured with
// the page settings and row heights the table holds, which must be those it
// prints with (paper, margins, zoom; the page setup comes first).
//
// Fixed paging (rows per page N > 0): N data rows a page, or as many as fit
// when N do not (PagePlan says so). Automatic paging (N = 0): as many rows
// as fit with the footer. Either way:
//   - a footer row follows the last body row of every page but the last,
//     and one footer row is appended at the end;
//   - the totals row never stands alone on a page: it takes the last data
//     row with it when it does not fit beside it;
//   - the last page keeps room for the final footer and what follows it
//     (`closingHeight`, the remark), moving its last rows on to a page of
//     their own when it has none, so no page is without data rows.
// Page ends are marked in the table (ReportTable::setPageEnd), so the pages
// print as laid out here. A footer row is merged over all columns, holds
// the footer text (font size 30, alignment 1) and has line style 0x0D, so
// it stands outside the grid.
#pragma once

#include <optional>
#include <string>

namespace report {

class ReportTable;

struct PagePlan {
  int rowsPerPage = 0;  // data rows of a full page with fixed paging; 0 automatic
  bool fewerRowsPerPage = false;  // fixed paging: the asked number does not fit
};

// `footer`: the footer line, or nothing for a report without footers.
PagePlan LayOutPages(ReportTable& table, const std::optional<std::string>& footer, int rowsPerPage,
                     bool totalsRow, int closingHeight);

}  // namespace report
