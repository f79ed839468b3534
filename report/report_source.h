// ReportSource: what a report is built from, as a value. The caller that
// shows the rows (StocktakeWindow, the batch front end, a test) makes it;
// the builder (report_builder.h) never reads a widget or a global.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "report/step_chart.h"

namespace report {

// Placement of a column's cells as its list shows them.
inline constexpr int kColumnLeft = 0;
inline constexpr int kColumnRight = 1;
inline constexpr int kColumnCentred = 2;

struct ReportColumn {
  std::string title;
  int listWidth = 0;  // pixels, as the list shows the column
  int format = kColumnLeft;
  bool numeric = false;  // its cells carry their numbers
  // The column's total as its source counts it (exactly, in decimal); when
  // set, the statistics row prints it as it stands instead of the sum of the
  // cells' numbers rounded to the statistics places.
  std::optional<std::string> total = std::nullopt;
  // Known to hold texts (codes, names, dates) even where one looks like a
  // number: the statistics row never sums it. A column that is neither this
  // nor numeric is summed only when every cell is a number.
  bool text = false;
};

struct ReportCell {
  std::string text;
  // The value the text shows, for the totals; empty for a text column, whose
  // totals read the text as a number the way the report prints numbers.
  std::optional<double> number = std::nullopt;
};

struct ReportSource {
  // False when the rows come from a list that is not a table (not in report
  // style): such a list cannot be printed.
  bool tabular = true;
  std::vector<ReportColumn> columns;
  // The rows to print, in order; a row shorter than the columns reads as
  // empty cells.
  std::vector<std::vector<ReportCell>> rows;
  // Point size of the list's font: the report's font size when none is set.
  double fontPoints = 9;
  // Rows that say themselves what they are (a stock card: its item and
  // period) print this title instead of the settings' one.
  std::optional<std::string> title = std::nullopt;
  // What the rows are of (category, period, picks), printed as a line under
  // the title when the settings ask for it; "" for rows that say nothing.
  std::string subject;
  // The rows end with their own totals (a stock card's 合计): the settings'
  // totals or statistics row is left off.
  bool ownTotals = false;
  // Printed on a page of its own after the rows.
  std::optional<StepChart> chart = std::nullopt;
};

// Which rows a print takes: the whole result, or the page the list shows.
enum class PrintedRows { kWholeResult, kCurrentPage };

// Gives the rows to print as they stand when asked; a source of one page
// gives the same rows either way.
using ReportSourceProvider = std::function<ReportSource(PrintedRows)>;

}  // namespace report
