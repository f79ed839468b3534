// SubstituteColumnValues: a computed column's formula with every "[title]"
// of report columns 1 to `lastColumn` (their headings in row 3) replaced by
// that column's text in `row`, columns taken in order. Computed columns
// stand after `lastColumn`, so they cannot refer to one another.
#pragma once

#include <string>

namespace ui {
class ReportTable;
}

namespace print {

std::string SubstituteColumnValues(const ui::ReportTable& table, const std::string& formula,
                                   int lastColumn, int row);

}  // namespace print
