// Splits a ReportTable into printed pages. The heading rows (as many as the
// table declares and has) stand at the top of every page; the rows below
// them fill the pages in order. A table with marked page ends
// (ReportTable::setPageEnd) ends a page after each mark; otherwise, with
// rows per page set, a page takes that many rows. Either way a page ends
// before the row that would run past the bottom margin, so a page never
// overflows. Rows of one vertical merge
// stay on one page where they fit on one.
//
// Scale: zoom percent / 100; zoom -1 scales the total width to the
// printable width. Heights are measured after scaling, so a report scaled
// down gets more rows on a page.
#pragma once

#include <vector>

#include "report/report_table.h"

namespace report {

struct ReportPage {
  // Table rows in printing order: the heading rows, then the page's own rows.
  std::vector<int> rows;
};

struct ReportLayout {
  double scale = 1.0;
  int paperWidth = 0;   // table units, orientation applied
  int paperHeight = 0;
  int headingRows = 0;  // leading entries of every page's rows
  std::vector<ReportPage> pages;  // at least one
};

double ReportScale(const ReportTable& table);
// The height a page has for its own rows below the heading rows, in table
// units before scaling.
double PageBodyRoom(const ReportTable& table);
ReportLayout PaginateReport(const ReportTable& table);

}  // namespace report
