// SubstituteColumnValues: a computed column's formula with every "[title]"
// of report columns 1 to `lastColumn` (their headings in row 3) replaced by
// that column's text in `row`, columns taken in order. Computed columns
// stand after `lastColumn`, so they cannot refer to one another.
#pragma once

#include <string>

namespace report {

class ReportTable;


std::string SubstituteColumnValues(const ReportTable& table, const std::string& formula,
                                   int lastColumn, int row);

}  // namespace report
