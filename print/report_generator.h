// ReportGenerator: turns the printed list into the report table in
// BusyWindow's table component and opens its print preview.
//
// The table it builds (n printed rows, s = 1 with serial numbers):
//   row 1        title, merged over all columns
//   row 2        page header line, merged (empty without header parts)
//   row 3        column headings (the heading rows are rows 1 to 3)
//   rows 4..n+3  one per printed list row, in list order
//   row n+4      totals row, with totals "一" or "二"
//   then         page-footer rows and the remark block
// Columns: the serial number (with serial numbers), the print columns in
// their order, the computed columns in definition order.
//
// From the moment it is called it owns the print dialog: it hides it, and
// the page setup and preview close it or show it again. Every run that
// began the busy state ends it. The list is read only.
#pragma once

#include "print/report_settings.h"

namespace ui {
class ListView;
class ReportTable;
}  // namespace ui

namespace print {

inline constexpr char kHeaderTooLong[] = "页眉长度超过了列宽，页眉将会打印不完全！";
inline constexpr char kFooterTooLong[] = "页脚长度超过了列宽，页脚将会打印不完全！";
inline constexpr char kNotReportStyle[] = "非报表型列表框，不能预览";
inline constexpr char kTemplateMissing[] = "找不到打印表格模板！";

void ReportGenerator(const ui::ListView* list, const ReportSettings& settings);

// ReportGenerator without the preview: builds the report in BusyWindow's
// table component and applies the page setup. True when the report is
// ready there (the batch front end writes it to a PDF); false when the run
// ended before (its message was shown, the busy state is over).
bool BuildReport(const ui::ListView* list, const ReportSettings& settings);

// Capacity in GBK bytes of a page header or footer line over a report of
// total width W: W / 17, rounded.
int LineCapacity(int totalWidth);

// The report table's alignment code for a data cell of a list column of
// the given format (0 left, 1 right, 2 centred): the cell keeps the
// column's placement.
int DataAlignmentOf(int listColumnFormat);

}  // namespace print
