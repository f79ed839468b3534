// Writing a listed result to a file a spreadsheet opens: CSV (UTF-8, RFC
// 4180) and Excel's .xlsx. The column titles are the list's; the quantity
// columns (result_columns.h) hold whole numbers, written as numbers in
// .xlsx, every other cell as text, so goods numbers keep their leading zeros.
//
// Files go through the one file writer (platform/file_replacement.h): a
// failed export leaves an older file as it was, and nothing beside it.
#pragma once

#include <ostream>
#include <string>

#include "platform/status.h"
#include "statistics/listed_result.h"

namespace stocktake {

// A header row of the titles, CRLF line ends, a field quoted when it holds
// a comma, a quote, CR or LF, quotes doubled. With `bom` the text starts with
// the UTF-8 byte order mark, by which a spreadsheet on Chinese Windows tells
// UTF-8 from GBK.
void WriteCsv(const ListedResult& result, bool bom, std::ostream& out);

platform::Status WriteCsvFile(const ListedResult& result, const std::string& path, bool bom);

// What a workbook of a statistics list carries besides its rows, for the
// person who opens it: a first row saying what the rows show (the subject
// line, result_subject.h) and a last row of the list's totals (TotalsRow).
// The CSV stays the rows alone, for the programs that read it.
struct WorkbookFrame {
  std::string subject;  // "" for no such row
  bool totals = false;
};

// One sheet "盘点": the subject in the first row when there is one, then the
// titles in bold in a frozen row, the rows, and with `frame.totals` the
// totals in bold under them; column widths after the list's.
platform::Status WriteXlsxFile(const ListedResult& result, const std::string& path,
                               const WorkbookFrame& frame = {});

}  // namespace stocktake
