// ReportSettings: what the preview command hands to ReportGenerator, one
// value per choice of the print dialog. Lengths and font sizes are table
// units (report_table.h); colours are 0x00BBGGRR.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace report {

// The title's font as the font dialog chose it, each value as text.
struct TitleFont {
  std::string name;
  std::string colour;  // decimal colour value
  std::string bold;    // "1" bold, "0" not
  std::string size;    // point size x 3.3, not truncated ("29.7")
};

// Colour modes: 0 none, 1 built-in, 2 rows, 3 columns.
struct ColourScheme {
  int32_t mode = 0;
  int32_t first = 0;   // heading row (and totals row)
  int32_t second = 0;  // odd rows or columns (mode 1: every data row)
  int32_t third = 0;   // even rows or columns
};

// Totals choices, the first element of ReportSettings::totals.
inline constexpr char kNoTotals[] = "零";
inline constexpr char kCountTotals[] = "一";
inline constexpr char kSumTotals[] = "二";

struct ReportSettings {
  std::string title;
  TitleFont titleFont;
  std::vector<std::string> headerParts;
  std::vector<std::string> footerParts;
  // 0-based columns of the printed list, in printing order.
  std::vector<int32_t> printColumns;
  int32_t serialNumbers = 0;  // 1: a serial-number column first
  int32_t rowsPerPage = 0;    // 0: automatic paging
  int32_t lineType = 0;       // 0 none, 1 to 4
  int32_t paper = 0;          // index of the paper list
  int32_t orientation = 0;    // 0 portrait, 1 landscape
  int32_t fontSize = 0;       // of the heading, data and totals rows
  // kNoTotals, kCountTotals, or kSumTotals followed by the titles of the
  // columns to sum.
  std::vector<std::string> totals{kNoTotals};
  int32_t statisticsPlaces = 0;
  int32_t statisticsGrouping = 0;
  int32_t computedPlaces = 0;
  int32_t computedGrouping = 0;
  int32_t pageNumberPosition = 0;
  ColourScheme colours;
  std::string remark;
  // Computed columns: title, formula, title, formula, ...
  std::vector<std::string> computedColumns;
  int32_t centred = 0;
  // 1: the source's subject as a line under the title (ReportSource::subject).
  int32_t subjectLine = 1;
};

}  // namespace report
