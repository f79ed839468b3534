// report/: the report without Qt: table, pagination, template, evaluator,
// page layout and the builder from rows and settings to a printable table.
//
// The report builder: ReportSource + ReportSettings -> the report table,
// with nothing shown and nothing read from a widget or a global. The print
// preview, the batch front end and the tests all build through it.
//
// The table it builds (n printed rows, s = 1 with serial numbers):
//   row 1        title, merged over all columns
//   row 2        page header line, merged (empty without header parts)
//   row 3        column headings (the heading rows are rows 1 to 3)
//   rows 4..n+3  one per printed row, in order
//   row n+4      totals row, with totals "一" or "二"
//   then         page-footer rows and the remark block
// A source's subject line, when the settings print it, is the table's
// subtitle: row 1 grows by its height, and the rows keep their numbers.
// Columns: the serial number (with serial numbers), the print columns in
// their order, the computed columns in definition order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"
#include "report/report_settings.h"
#include "report/report_source.h"
#include "report/report_table.h"
#include "report/report_template.h"

namespace report {

inline constexpr char kHeaderTooLong[] = STOCKTAKE_TR_TEXT("页眉长度超过了列宽，页眉将会打印不完全！");
inline constexpr char kFooterTooLong[] = STOCKTAKE_TR_TEXT("页脚长度超过了列宽，页脚将会打印不完全！");
inline constexpr char kTemplateMissing[] = STOCKTAKE_TR_TEXT("找不到打印表格模板！");

// The report asks whether it may print what fits: its rows per page.
platform::Message FewerRowsPerPageQuestion(int asked, int fitting);

// A question the window asks before it prints; Cancel means no report.
struct ReportQuestion {
  platform::Message text;       // the question as the window asks it
  platform::Message taken;      // what OK does, for a run that answers unattended
  platform::Message otherwise;  // the setting that avoids the question
};

// The width of a text in a cell of the given format, in table units, as the
// renderer draws it; none: columns keep the widths of the list.
using TextWidth = std::function<double(const std::string& text, const CellFormat& format)>;

struct BuiltReport {
  ReportTable table;  // page settings included: the report prints as it is
  int totalWidth = 0;  // of all columns
  // What the user is to be told, in order (a header or footer line cut to
  // the width of the table); the build went on regardless.
  std::vector<std::string> notices;
  // What the user must agree to, in order, for the report to print as built
  // (kTooWideQuestion: scaled to the paper; fewer rows per page than asked).
  // Declining any of them means no report.
  std::vector<ReportQuestion> questions;
};

// The report table with its page setup (report_page_setup.h) and its pages
// laid out (report_page_footers.h). Columns are as wide as their widest
// text in the report's fonts, the list's width being the least, so nothing
// printed is cut. Starts from `templateBytes` (report_template.h); fails
// only when they do not load (kTemplateMissing).
platform::Result<BuiltReport> BuildReportTable(const ReportSource& source,
                                               const ReportSettings& settings,
                                               const TextWidth& textWidth = {},
                                               std::string_view templateBytes = BuiltInReportTemplate());

// Capacity in GBK bytes of a page header or footer line over a report of
// total width W: W / 17, rounded.
int LineCapacity(int totalWidth);

// The report table's alignment code for a data cell of a list column of
// the given format (kColumnLeft, kColumnRight, kColumnCentred): the cell
// keeps the column's placement.
int DataAlignmentOf(int listColumnFormat);

}  // namespace report
