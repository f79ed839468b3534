// The renderer on real paint devices: grid lines by line style, backgrounds,
// merged cells, and a multi-page PDF. Set REPORT_RENDER_DIR to keep the PDF
// for a look (pdftoppm -png).
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>

#include "report/report_pagination.h"
#include "report/report_table.h"
#include "ui/report/report_output.h"
#include "ui/report/report_renderer.h"

namespace {

using report::ReportTable;

// 4 x 3 cells of 200 x 100 units, bordered, at margins 100 / 100; drawn at
// 0.5 pixel per unit, a cell is 100 x 50 pixels starting at (50, 50).
ReportTable Grid(int lineStyle) {
  ReportTable t;
  t.reset(4, 3, report::CellFormat{}, 100, 200);
  report::PageSettings page;
  page.topMargin = 100;
  t.setPageSettings(page);
  t.setBorders({1, 1, 4, 3}, report::kBorderAll);
  t.setLineStyle({1, 1, 4, 3}, lineStyle);
  return t;
}

QImage Render(const ReportTable& t) {
  QImage image(1100, 1500, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  ui::DrawReportPage(painter, t, report::PaginateReport(t), 0, 0.5);
  painter.end();
  return image;
}

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

TEST(ReportRenderTest, LineStylesDrawTheirLinesAndTheFrameAlways) {
  struct Case {
    int style;
    bool rowLines;
    bool columnLines;
  } cases[] = {
      {report::kLineGrid, true, true},
      {report::kLineColumnsOnly, false, true},
      {report::kLineRowsOnly, true, false},
      {report::kLineFrameOnly, false, false},
  };
  for (const Case& c : cases) {
    const QImage image = Render(Grid(c.style));
    // Frame: left edge x = 50, top y = 50, right x = 350, bottom y = 250.
    EXPECT_TRUE(Dark(image, 50, 120)) << c.style;
    EXPECT_TRUE(Dark(image, 120, 50)) << c.style;
    EXPECT_TRUE(Dark(image, 350, 120)) << c.style;
    EXPECT_TRUE(Dark(image, 120, 250)) << c.style;
    // Row line between rows 2 and 3 (y = 150), column line between 1 and 2
    // (x = 150), both away from crossings.
    EXPECT_EQ(Dark(image, 120, 150), c.rowLines) << c.style;
    EXPECT_EQ(Dark(image, 150, 120), c.columnLines) << c.style;
  }
  // Free-standing: no lines at all, though the cells are bordered.
  const QImage free = Render(Grid(report::kLineFreeStanding));
  EXPECT_FALSE(Dark(free, 50, 120));
  EXPECT_FALSE(Dark(free, 120, 150));
}

TEST(ReportRenderTest, HeadingLineShowsAndAFreeStandingRowClosesTheFrame) {
  ReportTable t = Grid(report::kLineFrameOnly);
  t.setHeadingRows(1);
  t.setLineStyle({3, 1, 1, 3}, report::kLineFreeStanding);
  const QImage image = Render(t);
  EXPECT_TRUE(Dark(image, 120, 100));   // under the heading row
  EXPECT_TRUE(Dark(image, 120, 150));   // frame closes above row 3
  EXPECT_TRUE(Dark(image, 120, 200));   // and opens again under it
  EXPECT_FALSE(Dark(image, 50, 175));   // row 3 has no side lines
  EXPECT_TRUE(Dark(image, 50, 225));
}

TEST(ReportRenderTest, BackgroundsFillCellsAndMergedCellsHaveNoInnerLines) {
  ReportTable t = Grid(report::kLineGrid);
  t.setBackground({2, 1, 1, 3}, 0x0000FF);  // red (BGR)
  t.merge({3, 1, 1, 3});
  const QImage image = Render(t);
  EXPECT_EQ(QColor(image.pixel(100, 125)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(image.pixel(100, 75)), QColor(Qt::white));
  EXPECT_TRUE(Dark(image, 150, 125));    // row 2 keeps its column lines
  EXPECT_FALSE(Dark(image, 150, 175));   // the merged row 3 has none
}

// Header and footer lines stand in GBK byte columns of half an em, so the
// blanks that spread their parts put each part where its bytes say.
TEST(ReportRenderTest, SpreadLinesPlacePartsByByteColumns) {
  ReportTable t;
  t.reset(1, 1, report::CellFormat{}, 100, 1800);
  report::PageSettings page;
  page.topMargin = 100;
  t.setPageSettings(page);
  t.setText(1, 1, "中" + std::string(18, ' ') + "中");
  t.setAlignment({1, 1, 1, 1}, report::kAlignBottomLeft);
  const QImage image = Render(t);
  // Font size 30 at 0.5 px a unit: an em of 16 px, a byte column of 8 px;
  // the cell's text starts 4 px in (padding), the second part 20 bytes on.
  const int start = 50 + 4;
  const int second = start + 20 * 8;
  int firstInk = -1;
  for (int x = start + 20; x < start + 300 && firstInk < 0; ++x) {
    for (int y = 50; y < 100; ++y) {
      if (Dark(image, x, y)) {
        firstInk = x;
        break;
      }
    }
  }
  EXPECT_GE(firstInk, second - 1);
  EXPECT_LE(firstInk, second + 4);
}

TEST(ReportRenderTest, AbsurdSizesStillRender) {
  ReportTable t = Grid(report::kLineGrid);
  t.setText(1, 1, "巨大");
  t.setFontSize({1, 1, 1, 1}, 2000000000);
  t.setRowHeights(2, 1, 2000000000);
  t.setColumnWidths(2, 1, -5);
  const QImage image = Render(t);
  EXPECT_FALSE(image.isNull());
  EXPECT_EQ(t.columnWidth(2), 0);
}

TEST(ReportRenderTest, PdfHasOnePagePerLayoutPageAndBadPathsFail) {
  ReportTable t;
  t.reset(3, 4, report::CellFormat{}, 45, 400);
  t.setHeadingRows(3);
  t.merge({1, 1, 1, 4});
  t.setText(1, 1, "库存盘点表");
  t.setAlignment({1, 1, 1, 1}, report::kAlignCentre);
  t.setFontSize({1, 1, 1, 1}, 50);
  t.setBold({1, 1, 1, 4}, true);
  t.setRowHeights(1, 1, 150);
  t.merge({2, 1, 1, 4});
  t.setText(2, 1, "左                          中                          右");
  t.setAlignment({2, 1, 1, 1}, report::kAlignBottomLeft);
  const char* titles[] = {"序号", "货品编号", "入库数量", "出库数量"};
  for (int c = 1; c <= 4; ++c) t.setText(3, c, titles[c - 1]);
  t.appendRows(80);
  for (int r = 4; r <= 83; ++r) {
    t.setText(r, 1, std::to_string(r - 3));
    t.setText(r, 2, "HP" + std::to_string(1000 + r));
    t.setText(r, 3, std::to_string(r * 3));
    t.setText(r, 4, std::to_string(r));
  }
  t.setAlignment({4, 3, t.rowCount(), 2}, report::kAlignRight);
  t.setAlignment({3, 1, 1, 4}, report::kAlignCentre);
  t.setBorders({3, 1, t.rowCount(), 4}, report::kBorderAll);
  t.setBackground({3, 1, 1, 4}, 0xCEDFDE);
  report::PageSettings page = t.pageSettings();
  page.pageNumberPosition = report::kPageNumberBottomCentre;
  page.rowsPerPage = 30;
  page.leftMargin = 150;
  page.topMargin = 180;
  page.bottomMargin = 180;
  t.setPageSettings(page);
  ASSERT_EQ(ui::ReportPageCount(t), 3);

  QTemporaryDir dir;
  const char* keep = std::getenv("REPORT_RENDER_DIR");
  const QString folder = keep ? QString::fromLocal8Bit(keep) : dir.path();
  const std::string path = (folder + "/report_render.pdf").toStdString();
  ASSERT_TRUE(ui::WriteReportPdf(t, path).ok());
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 3);

  EXPECT_FALSE(ui::WriteReportPdf(t, "/nonexistent-dir/x/report.pdf").ok());
  EXPECT_FALSE(ui::WriteReportPdf(t, "").ok());
}

}  // namespace
