// Writers of a ResultTable, all UTF-8:
//   table: aligned columns for the terminal (a Chinese character is two
//          columns wide), quantities right-aligned;
//   CSV:   RFC 4180 - a header row of the column titles, CRLF line ends, a
//          field quoted when it holds a comma, a quote, CR or LF, quotes
//          doubled;
//   JSON:  an array of objects keyed by the column titles, quantities as
//          numbers, every other cell as a string.
#pragma once

#include <ostream>

#include "tools/batch_command.h"
#include "tools/result_table.h"

namespace tools {

void WriteTextTable(const ResultTable& table, std::ostream& out);
void WriteCsv(const ResultTable& table, std::ostream& out);
void WriteJson(const ResultTable& table, std::ostream& out);

void WriteResult(const ResultTable& table, OutputFormat format, std::ostream& out);

}  // namespace tools
