// The table component's own storage format for a report template: a blank
// table (rows, columns, row height, column width, font) with its page
// settings. Lines of "key values", UTF-8, each ending in '\n':
//
//   STKRPT 1
//   size <rows> <columns>
//   cell <row height> <column width>
//   font <size> <name, the rest of the line>
//   paper <paper index> <orientation>
//   margins <left> <top> <right> <bottom>
//   crc <CRC-32 of every byte before this line, 8 lowercase hex digits>
//
// A block that is cut, damaged or of another version does not load.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "report/report_table.h"

namespace report {

struct ReportTemplate {
  int rows = 0;
  int columns = 0;
  int rowHeight = ReportTable::kDefaultRowHeight;
  int columnWidth = ReportTable::kDefaultColumnWidth;
  std::string fontName;
  int fontSize = 30;
  int paper = 0;
  int orientation = 0;
  int leftMargin = 0;
  int topMargin = 0;
  int rightMargin = 0;
  int bottomMargin = 0;
};

std::string EncodeReportTemplate(const ReportTemplate& description);

// The template's blank table; nullopt when `bytes` are no whole template.
std::optional<ReportTable> LoadReportTemplate(std::string_view bytes);

}  // namespace report
