// Writers of a ResultTable, all UTF-8:
//   table: aligned columns for the terminal (a Chinese character is two
//          columns wide), quantities right-aligned;
//   CSV:   RFC 4180 - a header row of the column titles, CRLF line ends, a
//          field quoted when it holds a comma, a quote, CR or LF, quotes
//          doubled; with `bom`, the UTF-8 byte order mark first (the
//          window's export writes the same);
//   JSON:  an array of objects keyed by the column titles, quantities as
//          numbers (null for a quantity cell left empty), every other cell
//          as a string.
#pragma once

#include <ostream>

#include "platform/status.h"
#include "statistics/listed_result.h"
#include "statistics/result_export.h"
#include "tools/batch_command.h"
#include "tools/result_table.h"

namespace tools {

void WriteTextTable(const ResultTable& table, std::ostream& out);
void WriteCsv(const ResultTable& table, std::ostream& out, bool bom = false);
void WriteJson(const ResultTable& table, std::ostream& out);

// Table, CSV or JSON; .xlsx goes to a file only (WriteResultFile).
void WriteResult(const ResultTable& table, OutputFormat format, std::ostream& out, bool bom = false);

// The result as the file `path` in `format`, replacing the file only once it
// is written whole; a workbook takes `frame`, the other formats are the rows
// alone.
platform::Status WriteResultFile(const ResultTable& table, OutputFormat format, bool bom,
                                 const std::string& path, const stocktake::WorkbookFrame& frame = {});

// The table as the module's listed result, for its writers.
stocktake::ListedResult Listed(const ResultTable& table);

}  // namespace tools
