#include "report/report_page_footers.h"

#include <cmath>

#include "platform/text_number.h"
#include "report/report_table.h"

namespace report {

namespace {

constexpr int kFooterFontSize = 30;

void MakeFooterRow(ReportTable& t, int row, const std::string& footer) {
  t.merge({row, 1, 1, t.columnCount()});
  t.setText(row, 1, footer);
  t.setAlignment({row, 1, 1, 1}, kAlignTopLeft);
  t.setFontSize({row, 1, 1, 1}, kFooterFontSize);
  t.setLineStyle({row, 1, 1, t.columnCount()}, kLineFreeStanding);
}

// Inserts a footer row before `row`; nothing when that lies past the end.
void InsertFooterBefore(ReportTable& t, int row, const std::string& footer) {
  const int before = t.rowCount();
  t.insertRowBefore(row);
  if (t.rowCount() > before) MakeFooterRow(t, row, footer);
}

}  // namespace

int AutomaticFooterInterval(const ReportTable& t, int fontSize) {
  const PageSettings page = t.pageSettings();
  const double room = t.pageHeight() - page.topMargin - page.bottomMargin -
                      3.0 * t.fontSize(1, 1) - t.rowHeight(2) - fontSize * 1.7;
  const int a = platform::TruncateToInt32(room);
  const int dataRowHeight = t.rowHeight(4);
  if (dataRowHeight <= 0) return 0;
  return a / dataRowHeight - 4;
}

void InsertPageFooters(ReportTable& t, int fontSize, const std::string& footer,
                       int rowsPerPage) {
  const int rows = t.rowCount();
  if (rowsPerPage <= 0) {
    // A page too small for its fonts gets no footers but the last one.
    const int interval = AutomaticFooterInterval(t, fontSize);
    if (interval >= 1) {
      for (int i = 1; i <= rows; ++i) {
        if (i % interval == 0) InsertFooterBefore(t, i + 3, footer);
      }
    }
  } else {
    int inserted = 0;
    for (int i = 1; i <= rows; ++i) {
      if (i % rowsPerPage == 0) {
        InsertFooterBefore(t, i + inserted + 4, footer);
        ++inserted;
      }
    }
  }
  t.appendRows(1);
  MakeFooterRow(t, t.rowCount(), footer);
}

}  // namespace report
