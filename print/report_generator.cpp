#include "print/report_generator.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/text_number.h"
#include "print/busy_window.h"
#include "print/page_setup.h"
#include "print/preview_window.h"
#include "print/report_dialog_handover.h"
#include "print/report_column_values.h"
#include "print/report_number_format.h"
#include "print/report_page_footers.h"
#include "print/report_spread_parts.h"
#include "print/report_template.h"
#include "ui/report/report_table.h"
#include "ui/widgets/list_view.h"
#include "ui/widgets/message_box.h"
#include "ui/windows/busy_window_definition.h"

namespace print {

namespace {

using ui::CellRange;
using ui::ReportTable;

constexpr int kSerialColumnWidth = 100;
constexpr int kLineFontSize = 30;
constexpr int kRemarkHeight = 150;

// Step 5: the printed rows' texts, row after row, when only ticked rows
// print; n is the number of printed rows either way.
struct PrintedRows {
  bool ticked = false;
  std::vector<std::string> texts;
  int n = 0;
};

PrintedRows CollectRows(const ui::ListView& list, const std::vector<int32_t>& columns) {
  PrintedRows rows;
  const int c = static_cast<int>(columns.size());
  if (!list.hasCheckBoxes()) {
    rows.n = list.rowCount();
    return rows;
  }
  rows.ticked = true;
  for (int i = 0; i < list.rowCount(); ++i) {
    if (!list.isChecked(i)) continue;
    for (int32_t k : columns) rows.texts.push_back(list.cellText(i, k));
  }
  rows.n = c > 0 ? static_cast<int>(rows.texts.size()) / c : 0;
  return rows;
}

bool HasTotalsRow(const ReportSettings& s) {
  return !s.totals.empty() && (s.totals[0] == kCountTotals || s.totals[0] == kSumTotals);
}

// Steps 9 and 10: headings, widths and the cell texts, the grid detached
// while the cells are written.
void WriteColumns(BusyWindow& busy, const ui::ListView& list, const PrintedRows& rows,
                  const ReportSettings& s) {
  ReportTable& t = busy.dataSource.table();
  const int serial = s.serialNumbers == 1 ? 1 : 0;
  const int n = rows.n;
  const int c = static_cast<int>(s.printColumns.size());
  if (serial) {
    t.setColumnWidths(1, 1, kSerialColumnWidth);
    t.setText(3, 1, "序号");
  }
  for (int j = 1; j <= c; ++j) {
    const int k = s.printColumns[j - 1];
    const int column = serial + j;
    t.setColumnWidths(column, 1, platform::TruncateToInt32(list.columnWidth(k) * 2.5));
    t.setAlignment({4, column, n, 1}, DataAlignmentOf(list.columnFormat(k)));
    t.setText(3, column, list.columnTitle(k));
  }

  AttachGrid(busy, false);
  for (int r = 1; r <= n; ++r) {
    if (serial) t.setText(r + 3, 1, std::to_string(r));
    for (int j = 1; j <= c; ++j) {
      const std::string text = rows.ticked ? rows.texts[(r - 1) * c + (j - 1)]
                                           : list.cellText(r - 1, s.printColumns[j - 1]);
      t.setText(r + 3, serial + j, text);
    }
  }
  AttachGrid(busy, true);

  const int m = static_cast<int>(s.computedColumns.size() / 2);
  if (m == 0) {
    t.deleteColumns(t.columnCount(), 1);
  } else {
    const int last = t.columnCount() - 1;
    t.insertColumnsBefore(last + 1, m);
    for (int k = 1; k <= m; ++k) t.setText(3, last + k, s.computedColumns[2 * k - 2]);
    t.deleteColumns(t.columnCount(), 1);
    AttachGrid(busy, false);
    for (int k = 1; k <= m; ++k) {
      const std::string& formula = s.computedColumns[2 * k - 1];
      for (int r = 1; r <= n; ++r) {
        const std::string e = SubstituteColumnValues(t, formula, last, r + 3);
        const double v = platform::TextToNumber(busy.evaluator.Evaluate(e));
        t.setText(r + 3, last + k, FormatNumber(v, s.computedPlaces, s.computedGrouping));
      }
    }
    AttachGrid(busy, true);
    t.setAlignment({4, last + 1, n, m}, ui::kAlignCentre);
  }
  if (serial) t.setAlignment({4, 1, n, 1}, ui::kAlignCentre);
}

// Step 12.
void WriteTotalsRow(ReportTable& t, int n, const ReportSettings& s) {
  if (!HasTotalsRow(s)) return;
  const int row = n + 4;
  const int columns = t.columnCount();
  if (s.totals[0] == kCountTotals) {
    t.setText(row, 1, " 合计共 " + std::to_string(n) + " 条记录");
    t.merge({row, 1, 1, columns});
    return;
  }
  std::vector<int> summed;
  for (size_t e = 1; e < s.totals.size(); ++e) {
    for (int c = 1; c <= columns; ++c) {
      if (t.text(3, c) == s.totals[e]) summed.push_back(c);
    }
  }
  t.setText(row, 1, "统计");
  for (int c = 2; c <= columns; ++c) t.setText(row, c, "-----");
  for (int c : summed) {
    double sum = 0;
    for (int r = 1; r <= n; ++r) sum += PrintedTextToNumber(t.text(r + 3, c));
    t.setText(row, c, FormatNumber(sum, s.statisticsPlaces, s.statisticsGrouping));
  }
}

// Step 15.
void DrawLines(ReportTable& t, int lineType) {
  if (lineType < 1 || lineType > 4) return;
  const CellRange body{3, 1, t.rowCount(), t.columnCount()};
  t.setBorders(body, ui::kBorderAll);
  switch (lineType) {
    case 2:
      t.setLineStyle({3, 1, 1, t.columnCount()}, ui::kLineRowsOnly);
      t.setLineStyle({4, 1, t.rowCount(), t.columnCount()}, ui::kLineFrameOnly);
      break;
    case 3: t.setLineStyle(body, ui::kLineRowsOnly); break;
    case 4: t.setLineStyle(body, ui::kLineColumnsOnly); break;
    default: break;
  }
}

// Step 16.
void PaintColours(ReportTable& t, int n, const ReportSettings& s) {
  const ColourScheme& k = s.colours;
  const int columns = t.columnCount();
  if (k.mode != 0) t.setBackground({3, 1, 1, columns}, k.first);
  if (k.mode == 1) t.setBackground({4, 1, n, columns}, k.second);
  if (k.mode == 2) {
    for (int r = 1; r <= n; ++r) t.setBackground({r + 3, 1, 1, columns}, r % 2 ? k.second : k.third);
  }
  if (k.mode == 3) {
    for (int c = 1; c <= columns; ++c) t.setBackground({4, c, n, 1}, c % 2 ? k.second : k.third);
  }
  if (HasTotalsRow(s) && k.mode != 0) t.setBackground({t.rowCount(), 1, 1, columns}, k.first);
}

// Step 17.
void SetFontsAndHeights(ReportTable& t, int n, const ReportSettings& s) {
  const int f = s.fontSize;
  const int columns = t.columnCount();
  const bool totals = HasTotalsRow(s);
  t.setFontSize({3, 1, totals ? n + 2 : n + 1, columns}, f);
  t.setAlignment({3, 1, 1, columns}, ui::kAlignCentre);
  t.setBold({3, 1, 1, columns}, true);
  t.setRowHeights(3, 1, platform::TruncateToInt32(f * 1.7));
  t.setRowHeights(4, n, platform::TruncateToInt32(f * 1.5));
  t.setHeadingRows(3);
  if (totals) {
    t.setBold({n + 4, 1, 1, columns}, false);
    t.setRowHeights(n + 4, 1, t.rowHeight(3));
    t.setAlignment({n + 4, 1, 1, columns}, ui::kAlignCentre);
  }
}

// Step 19.
void WriteTitle(ReportTable& t, const ReportSettings& s) {
  const int columns = t.columnCount();
  t.merge({1, 1, 1, columns});
  t.setText(1, 1, s.title);
  const TitleFont& font = s.titleFont;
  if (!font.name.empty()) t.setFontName({1, 1, 1, 1}, font.name);
  t.setTextColour({1, 1, 1, 1}, platform::TruncateToInt32(platform::TextToNumber(font.colour)));
  // A size that reads as nothing keeps the template's: the title stays visible.
  const int size = platform::TruncateToInt32(platform::TextToNumber(font.size));
  if (size > 0) t.setFontSize({1, 1, 1, 1}, size);
  t.setAlignment({1, 1, 1, 1}, ui::kAlignCentre);
  t.setBold({1, 1, 1, columns}, font.bold == "1");
  t.setRowHeights(1, 1, platform::TruncateToInt32(3.0 * t.fontSize(1, 1)));
}

// Step 20.
void WriteRemark(ReportTable& t, const std::string& remark) {
  if (remark.empty()) return;
  const int r = t.rowCount();
  t.appendRows(3);
  t.setText(r + 2, 1, remark);
  t.setFontSize({r + 2, 1, 1, 1}, kLineFontSize);
  t.setAlignment({r + 2, 1, 1, 1}, ui::kAlignTopLeft);
  t.merge({r + 2, 1, 2, t.columnCount() - 1});
  t.setRowHeights(r + 3, 1, kRemarkHeight);
}

}  // namespace

int LineCapacity(int totalWidth) { return static_cast<int>(std::lround(totalWidth / 17.0)); }

int DataAlignmentOf(int listColumnFormat) {
  switch (listColumnFormat) {
    case 1: return ui::kAlignRight;
    case 2: return ui::kAlignCentre;
    default: return ui::kAlignLeft;
  }
}

void ReportGenerator(const ui::ListView* list, const ReportSettings& s) {
  if (BuildReport(list, s)) OpenPreview();
}

bool BuildReport(const ui::ListView* list, const ReportSettings& s) {
  HidePrintSetup();
  const int c = static_cast<int>(s.printColumns.size());
  if (!list || !list->isReportStyle()) {
    ui::ShowMessageBox(kNotReportStyle, "提示", ui::kMbIconInformation);
    return false;
  }
  BeginBusy();
  BusyWindow& busy = LoadBusyWindow();
  const PrintedRows rows = CollectRows(*list, s.printColumns);
  const int n = rows.n;

  busy.dataSource.setProvider(ui::kBusyProviderName);
  if (!busy.dataSource.loadTemplate(ReportTemplateBytes())) {
    ui::ShowMessageBox(kTemplateMissing, "错误", ui::kMbIconError);
    ClosePrintSetupLater();
    EndBusy();
    return false;
  }
  ReportTable& t = busy.dataSource.table();
  t.insertColumnsBefore(2, s.serialNumbers == 1 ? c : c - 1);
  t.appendRows(HasTotalsRow(s) ? n + 1 : n);

  WriteColumns(busy, *list, rows, s);
  WriteTotalsRow(t, n, s);

  const int width = t.totalWidth();
  const int capacity = LineCapacity(width);
  if (!s.headerParts.empty()) {
    t.merge({2, 1, 1, t.columnCount()});
    t.setText(2, 1, SpreadParts(s.headerParts, capacity, kHeaderTooLong));
    t.setAlignment({2, 1, 1, 1}, ui::kAlignBottomLeft);
    t.setBold({2, 1, 1, 1}, false);
    t.setFontSize({2, 1, 1, 1}, kLineFontSize);
  }
  DrawLines(t, s.lineType);
  PaintColours(t, n, s);
  SetFontsAndHeights(t, n, s);
  if (!s.footerParts.empty()) {
    InsertPageFooters(t, s.fontSize, SpreadParts(s.footerParts, capacity, kFooterTooLong),
                      s.rowsPerPage);
  }
  WriteTitle(t, s);
  WriteRemark(t, s.remark);

  return ApplyPageSetup(t, width, s);
}

}  // namespace print
