// Page footers (fixed and automatic paging), the page setup with its width
// question, the preview and its watch; FormatNumber and SpreadParts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>

#include "module/module_globals.h"
#include "print/busy_window.h"
#include "print/preview_window.h"
#include "print/report_generator.h"
#include "report/report_builder.h"
#include "report/report_number_format.h"
#include "report/report_page_footers.h"
#include "report/report_page_setup.h"
#include "report/report_pagination.h"
#include "report/report_spread_parts.h"
#include "report/report_table.h"
#include "tests/report/report_fixture.h"
#include "tests/support/list_report_source.h"
#include "ui/report/report_grid.h"
#include "ui/report/report_output.h"
#include "ui/report/report_preview.h"
#include "ui/widgets/label.h"
#include "ui/widgets/window.h"
#include "ui/widgets/window_handles.h"

namespace {

using testsupport::ReportTest;

using ReportPagingTest = ReportTest;

// Finds footers by the line style of their first cell, not by their text, so the result holds for
// any footer wording. Rows come back in ascending order, counted from 1.
std::vector<int> FooterRows(const report::ReportTable& t) {
  std::vector<int> rows;
  for (int r = 1; r <= t.rowCount(); ++r) {
    if (t.cell(r, 1).format.lineStyle == report::kLineFreeStanding) rows.push_back(r);
  }
  return rows;
}

// With 25 rows and 10 a page, data fills rows 4 to 13, the footer is 14, data goes on in 15 to 24,
// the footer is 25, and the last five rows end in footer 31. With 20 rows and totals, the totals
// take row 25 and push the last footer to 26.
TEST_F(ReportPagingTest, FixedPagingPutsAFooterAfterEveryNthDataRow) {
  struct Case {
    int dataRows;
    bool totals;
    std::vector<int> footers;
    int totalsRow;
  } cases[] = {
      {25, false, {14, 25, 31}, 0},
      {20, false, {14, 25}, 0},         // after row 20: only the final footer
      {20, true, {14, 26}, 25},         // the totals row stays on the last data page
  };
  for (const Case& c : cases) {
    MakeNumberedList(2, c.dataRows);
    report::ReportSettings s = Settings({0, 1});
    s.rowsPerPage = 10;
    s.footerParts = {"制表人", "审核"};
    if (c.totals) s.totals = {report::kCountTotals};
    const report::ReportTable& t = Generate(s);
    EXPECT_EQ(FooterRows(t), c.footers) << c.dataRows << c.totals;
    const int footer = c.footers.front();
    EXPECT_EQ(t.mergeAt(footer, 2), (report::CellRange{footer, 1, 1, 2}));
    // 9 is the length of 制表人 in UTF-8, three bytes a character; the rest of the line is the gap
    // and the second part.
    EXPECT_EQ(t.text(footer, 1).substr(0, 9), "制表人");
    EXPECT_EQ(t.cell(footer, 1).format.alignment, report::kAlignTopLeft);
    // The footer stands between data rows 10 and 11, so it neither replaces nor repeats a data
    // row.
    EXPECT_EQ(t.text(footer - 1, 1), "r10");
    EXPECT_EQ(t.text(footer + 1, 1), "r11");
    if (c.totalsRow) {
      EXPECT_EQ(t.text(c.totalsRow, 1), " 合计共 20 条记录");
    }
    // The stored value is the ten data rows asked for plus one.
    EXPECT_EQ(t.pageSettings().rowsPerPage, 11);
    // `t` belongs to the BusyWindow closed here; every check on it has to stand above.
    TearDown();
    SetUp();
  }
}

TEST_F(ReportPagingTest, NoFooterPartsNoFooterRowsButRowsPerPageStill) {
  MakeNumberedList(2, 25);
  report::ReportSettings s = Settings({0, 1});
  s.rowsPerPage = 10;
  const report::ReportTable& t = Generate(s);
  EXPECT_TRUE(FooterRows(t).empty());
  EXPECT_EQ(t.rowCount(), 28);
  // The stored count is one more than asked even without footers; the layout below still puts only
  // ten data rows on a page.
  EXPECT_EQ(t.pageSettings().rowsPerPage, 11);
  // Exactly the asked data rows a page: 10, 10, 5.
  const report::ReportLayout layout = report::PaginateReport(t);
  ASSERT_EQ(layout.pages.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(layout.pages[i].rows.size() - 3, i < 2 ? 10u : 5u) << "page " << i + 1;
}

// Automatic paging: as many rows as fit with the footer, measured on the
// page the table prints on, each page ending with its footer.
TEST(ReportFooterTest, AutomaticPagingFillsEachPageAndEndsItWithTheFooter) {
  // A4, margins 50 and 100: 2970 - 150 - 3 x 45 = 2685 for the body; rows
  // of 109 and a footer of 45: 24 rows a page.
  report::ReportTable t;
  // Three heading rows and 45 data rows of two columns; the footers are inserted later and make
  // the table longer.
  t.reset(3 + 45, 2, report::CellFormat{}, 45, 200);
  t.setHeadingRows(3);
  t.setPageSettings(report::PageSettings{});
  // Arguments are first row, number of rows and height, so the headings keep their 45.
  t.setRowHeights(4, 45, 109);
  report::LayOutPages(t, std::string("页脚"), 0, false, 0);
  // The first page holds data rows 4 to 27 and footer 28. The 21 rows left over move to 29 to 49
  // and are closed by footer 50.
  EXPECT_EQ(FooterRows(t), (std::vector<int>{28, 50}));
  EXPECT_EQ(t.text(50, 1), "页脚");
  const report::ReportLayout layout = report::PaginateReport(t);
  ASSERT_EQ(layout.pages.size(), 2u);
  EXPECT_EQ(layout.pages[0].rows.back(), 28);
  EXPECT_EQ(layout.pages[1].rows.back(), 50);

  // Taller margins hold fewer rows: (2970 - 360 - 135 - 45) / 109 = 22.
  report::ReportTable printed;
  printed.reset(3 + 45, 2, report::CellFormat{}, 45, 200);
  printed.setHeadingRows(3);
  report::PageSettings page;
  page.topMargin = page.bottomMargin = 180;
  printed.setPageSettings(page);
  printed.setRowHeights(4, 45, 109);
  report::LayOutPages(printed, std::string("页脚"), 0, false, 0);
  // Data begins at row 4, so 22 rows fill 4 to 25 and the footer is row 26.
  EXPECT_EQ(FooterRows(printed).front(), 4 + 22);

  // A row taller than a page stands on a page of its own, with its footer.
  report::ReportTable tiny;
  tiny.reset(5, 1, report::CellFormat{}, 45, 200);
  tiny.setHeadingRows(3);
  // Only row 4 is made too tall. It is followed by footer 5; the ordinary second data row becomes
  // row 6 and gets footer 7.
  tiny.setRowHeights(4, 1, 5000);
  report::LayOutPages(tiny, std::string("页脚"), 0, false, 0);
  EXPECT_EQ(FooterRows(tiny), (std::vector<int>{5, 7}));
}

TEST_F(ReportPagingTest, CentredOrFixedLeftMarginWhenTheReportFits) {
  // A5 upright: printable width 1480 - 200 = 1280.
  report::ReportTable t;
  report::ReportSettings s;
  s.paper = 3;
  s.centred = 1;
  s.rowsPerPage = 0;
  s.pageNumberPosition = report::kPageNumberBottomRight;
  // PreparePaper has to agree before SetPrintedPage writes margins, zoom and paging into the
  // table; the order is the one the cases below depend on.
  auto fits = [&](int width) {
    if (!report::PreparePaper(t, width, s)) return false;
    report::SetPrintedPage(t, width, s);
    return true;
  };
  t.setPageSettings(report::PageSettings{});
  ASSERT_TRUE(fits(800));
  report::PageSettings page = t.pageSettings();
  // The paper is 1480 wide, so a report of 800 gets (1480 - 800) / 2 = 340 on the left and the
  // same space remains on the right. The stored right margin stays 100 all the same.
  EXPECT_EQ(page.leftMargin, (1280 + 200 - 800) / 2);  // the report in the paper's middle
  EXPECT_EQ(page.topMargin, 180);
  EXPECT_EQ(page.bottomMargin, 180);
  EXPECT_EQ(page.rightMargin, 100);
  EXPECT_EQ(page.zoom, 100);
  EXPECT_EQ(page.rowsPerPage, 0);
  EXPECT_EQ(page.pageNumberPosition, report::kPageNumberBottomRight);
  EXPECT_EQ(page.paper, 3);

  s.centred = 0;
  s.orientation = 1;
  // Starts from default settings again, so nothing written by the centred case can make the next
  // checks pass.
  t.setPageSettings(report::PageSettings{});
  ASSERT_TRUE(fits(1280));  // exactly as wide: no question
  // Not centred, the left margin is a fixed 180 whatever the width; 180 + 1280 still ends within
  // the 1480 of the paper.
  EXPECT_EQ(t.pageSettings().leftMargin, 180);
  EXPECT_EQ(t.pageSettings().orientation, 1);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ReportPagingTest, TooWideAsksAndOkScalesToThePaper) {
  // 950 units on 三十二开 (printable 770).
  MakeList({{"商品编号", 150}, {"入库数量", 230, 1}}, {{"A1", "1"}, {"A2", "2"}, {"A3", "3"}});
  report::ReportSettings s = Settings({0, 1});
  s.footerParts = {"制表", "审核"};
  s.paper = 8;
  s.rowsPerPage = 10;
  s.pageNumberPosition = report::kPageNumberTopCentre;
  answer = ui::kIdOk;
  const report::ReportTable& t = Generate(s);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, report::kTooWideQuestion);
  EXPECT_EQ(boxes[0].caption, "询问");
  EXPECT_EQ(boxes[0].flags, 0x21);
  // Taken as a copy, and compared with the fitting case: a scaled report gets margins of 100 and
  // 50 where that one had 180.
  const report::PageSettings page = t.pageSettings();
  EXPECT_EQ(page.zoom, report::kZoomFitToWidth);
  EXPECT_EQ(page.leftMargin, 100);
  EXPECT_EQ(page.topMargin, 50);
  EXPECT_EQ(page.rightMargin, 100);
  EXPECT_EQ(page.bottomMargin, 100);
  EXPECT_EQ(page.paper, 8);
  // The chosen paging and page numbers hold for the scaled report too.
  EXPECT_EQ(page.rowsPerPage, 11);
  EXPECT_EQ(page.pageNumberPosition, report::kPageNumberTopCentre);
  EXPECT_NE(ui::FindTopLevelWindowByCaption("打印预览"), 0);
  // A PDF is written only when REPORT_RENDER_DIR is set, so an ordinary run leaves no file behind.
  if (const char* keep = std::getenv("REPORT_RENDER_DIR")) {
    EXPECT_TRUE(ui::WriteReportPdf(t, std::string(keep) + "/scaled_report.pdf").ok());
  }
}

TEST_F(ReportPagingTest, TooWideAndCancelGoesBackWithoutAPreview) {
  // One column of 380 pixels is again 950 units, too wide for paper 8, so the question appears.
  MakeList({{"a", 380}}, {{"1"}});
  report::ReportSettings s = Settings({0});
  s.paper = 8;
  answer = ui::kIdCancel;
  print::ReportGenerator(testsupport::ReportSourceOf(list), s);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(ui::FindTopLevelWindowByCaption("打印预览"), 0);
  EXPECT_FALSE(print::BusyIndicationOn());
  // BusyWindow stays loaded and hidden; the next run reuses it.
  print::BusyWindow* busy = print::CurrentBusyWindow();
  ASSERT_NE(busy, nullptr);
  EXPECT_FALSE(busy->window->widget()->isVisible());
  // The interval is 200 while a preview is watched; 0 shows that the watch was not set going.
  EXPECT_EQ(busy->timer.interval(), 0);
  answer = ui::kIdOk;
  print::ReportGenerator(testsupport::ReportSourceOf(list), s);
  // The same pointer proves that the second run took over the hidden window instead of making
  // another.
  EXPECT_EQ(print::CurrentBusyWindow(), busy);
  EXPECT_NE(ui::FindTopLevelWindowByCaption("打印预览"), 0);
}

// Rows per page that do not fit the paper at the font: the question says
// how many fit; OK prints that many a page, Cancel goes back to the dialog.
TEST_F(ReportPagingTest, RowsPerPageThatDoNotFitAskToPrintWhatFits) {
  MakeNumberedList(2, 60);
  report::ReportSettings s = Settings({0, 1});
  s.paper = 3;  // A5
  s.fontSize = 60;
  s.rowsPerPage = 40;
  s.footerParts = {"制表人"};
  // ReportGenerator is called directly here, since a cancelled run has no report to look at, only
  // the question and the absence of a preview.
  answer = ui::kIdCancel;
  print::ReportGenerator(testsupport::ReportSourceOf(list), s);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "询问");
  EXPECT_EQ(boxes[0].flags, 0x21);
  EXPECT_EQ(boxes[0].text.find("每页行数设置为40行"), 0u) << boxes[0].text;
  EXPECT_EQ(ui::FindTopLevelWindowByCaption("打印预览"), 0);

  // `boxes` collects over both runs; without clearing it the count below would be 2.
  boxes.clear();
  answer = ui::kIdOk;
  const report::ReportTable& t = Generate(s);
  ASSERT_EQ(boxes.size(), 1u);
  const report::ReportLayout layout = report::PaginateReport(t);
  // At least three pages make sure that page 1 is a full one, which the count of fitting rows
  // relies on.
  ASSERT_GE(layout.pages.size(), 3u);
  // Every full page: the heading rows, the rows that fit, its footer.
  const size_t fit = layout.pages[0].rows.size() - 3 - 1;
  EXPECT_LT(fit, 40u);
  EXPECT_NE(boxes[0].text.find("每页只能打印" + std::to_string(fit) + "行"), std::string::npos)
      << boxes[0].text;
  EXPECT_EQ(t.pageSettings().rowsPerPage, static_cast<int>(fit) + 1);
}

TEST_F(ReportPagingTest, WatchClosesBusyWindowOnceThePreviewHasGone) {
  MakeNumberedList(2, 3);
  print::ReportGenerator(testsupport::ReportSourceOf(list), Settings({0, 1}));
  print::BusyWindow* busy = print::CurrentBusyWindow();
  ASSERT_NE(busy, nullptr);
  EXPECT_EQ(busy->timer.interval(), 200);
  EXPECT_FALSE(busy->window->widget()->isVisible());
  // The handle is kept in a variable because BusyWindow, where it is stored, is gone after the
  // last wait; `busy` must not be used then.
  const int32_t preview = busy->previewWindowHandle;
  ASSERT_NE(preview, 0);

  // While the preview is open the watch keeps BusyWindow.
  EXPECT_FALSE(WaitFor([] { return print::CurrentBusyWindow() == nullptr; }, 700));
  ui::WidgetOfHandle(preview)->close();
  // 1500 ms is only an upper limit; the wait ends as soon as a tick finds the preview closed.
  EXPECT_TRUE(WaitFor([] { return print::CurrentBusyWindow() == nullptr; }, 1500));
  EXPECT_EQ(print::FindPreviewWindow(), 0);
}

// BeginBusy creates or shows BusyWindow, turns the indication on and sets the wait cursor. EndBusy
// undoes all of that but keeps the window, so `w` remains usable after it.
TEST_F(ReportPagingTest, BusyStateShowsBusyWindowAndTheWaitCursor) {
  ASSERT_EQ(print::CurrentBusyWindow(), nullptr);
  print::BeginBusy();
  print::BusyWindow* busy = print::CurrentBusyWindow();
  ASSERT_NE(busy, nullptr);
  QWidget* w = busy->window->widget();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->size(), QSize(260, 24));
  EXPECT_EQ(busy->label->caption(), "正在生成预览，请稍等... ...");
  EXPECT_EQ(busy->grid->dataSourceName(), "数据源1");
  EXPECT_EQ(busy->timer.interval(), 0);
  EXPECT_TRUE(print::BusyIndicationOn());
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  if (const char* keep = std::getenv("REPORT_RENDER_DIR")) {
    w->grab().save(QString::fromLocal8Bit(keep) + "/busy_window.png");
  }
  print::EndBusy();
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(print::BusyIndicationOn());
  // Qt stacks override cursors, so a null one here shows that each cursor set was also taken back.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The test ends in the busy state; TearDown closes the window and switches the indication off.
  print::BeginBusy();  // loaded already: shown again, not built again
  EXPECT_EQ(print::CurrentBusyWindow(), busy);
  EXPECT_TRUE(w->isVisible());
}

// An application-modal window blocks input to windows that are not its children, so a preview
// opened over it has to be its child to be usable, while still being a window of its own.
TEST_F(ReportPagingTest, PreviewOverAFullyModalWindowIsOwnedByIt) {
  QWidget modal;
  modal.setWindowTitle("统计");
  modal.setWindowModality(Qt::ApplicationModal);
  modal.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &modal);
  report::ReportTable t;
  t.reset(3, 2, report::CellFormat{}, 45, 200);
  QWidget* preview = ui::WidgetOfHandle(ui::OpenReportPreview(t));
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->parentWidget(), &modal);
  EXPECT_TRUE(preview->isWindow());
  EXPECT_EQ(ui::FindTopLevelWindowByCaption("打印预览"), ui::HandleOf(preview));
  // `modal` lives on the stack and deletes its children when it goes, so the preview is closed and
  // pending events are run while its parent still exists.
  preview->close();
  QApplication::processEvents();
}

// The search goes by caption and counts visible windows only: a plain widget with the same caption
// is found, and hiding it is enough to lose it.
TEST_F(ReportPagingTest, AnyWindowCaptionedPrintPreviewKeepsTheWatchGoing) {
  QWidget other;
  other.setWindowTitle("打印预览");
  other.show();
  EXPECT_EQ(print::FindPreviewWindow(), ui::HandleOf(&other));
  other.hide();
  EXPECT_EQ(print::FindPreviewWindow(), 0);
}

// Halves round away from zero: -2.5 gives -3 and 1250 to hundreds gives 1300. 2.675 has to give
// 2.68 although the nearest double lies slightly below it, and a value that rounds to zero loses
// its minus sign. Negative places round before the point, so 499 to thousands is 0.
TEST(FormatNumberTest, PlacesRoundingAndGrouping) {
  struct Case {
    double value;
    int places;
    int grouping;
    const char* text;
  } cases[] = {
      {18, 2, 0, "18.00"},
      {35, 0, 0, "35"},
      {2.675, 2, 0, "2.68"},
      {-2.5, 0, 0, "-3"},
      {0.0004, 3, 0, "0.000"},
      {-0.0004, 3, 0, "0.000"},
      {1234567.891, 3, 1, "1,234,567.891"},
      {1234567.891, 1, 0, "1234567.9"},
      {-1234.5, 2, 1, "-1,234.50"},
      {1234, -1, 0, "1230"},
      {1250, -2, 0, "1300"},
      {1499, -3, 1, "1,000"},
      {499, -3, 0, "0"},
      {999, 0, 1, "999"},
      {12.345, 7, 0, "12.345"},   // beyond 3 places: 3
      {12345, -9, 0, "12000"},    // beyond -3: -3
  };
  for (const Case& c : cases) {
    EXPECT_EQ(report::FormatNumber(c.value, c.places, c.grouping), c.text)
        << c.value << " " << c.places;
  }
  // An infinite value prints as an empty text rather than a number.
  EXPECT_EQ(report::FormatNumber(1.0 / 0.0, 2, 0), "");
  // Commas are skipped when a text is read back, which lets grouped cells such as "1,000" be
  // summed; a text that is no number counts as 0.
  EXPECT_DOUBLE_EQ(report::PrintedTextToNumber("1,234.50"), 1234.5);
  EXPECT_DOUBLE_EQ(report::PrintedTextToNumber("abc"), 0);
}

TEST_F(ReportPagingTest, SpreadPartsCountsGbkBytesAndCutsWholeCharacters) {
  using report::SpreadParts;
  // Each character takes 2 GBK bytes, so the gap is 10 - 4 = 6 spaces.
  EXPECT_EQ(SpreadParts({"左", "右"}, 10).text, "左" + std::string(6, ' ') + "右");
  EXPECT_EQ(SpreadParts({"单独"}, 59).text, "单独");
  // The gap rounds down to 2, so the line is 7 bytes long and stays one short of the capacity.
  EXPECT_EQ(SpreadParts({"a", "b", "c"}, 8).text, "a  b  c");  // gap (8 - 3) / 2
  EXPECT_FALSE(SpreadParts({"a", "b", "c"}, 8).cut);

  // Exactly the capacity: said to be cut, and the text stays whole.
  const report::SpreadLine full = SpreadParts({"左中", "右"}, 6);
  EXPECT_EQ(full.text, "左中右");
  EXPECT_TRUE(full.cut);
  // Longer: cut to 5 bytes, which would fall inside 右.
  EXPECT_EQ(SpreadParts({"左中", "右x"}, 5).text, "左中");
  // The joined text takes 4 bytes and the third falls inside 中, so the whole character is dropped
  // and the line ends below its capacity.
  EXPECT_EQ(SpreadParts({"ab", "中"}, 3).text, "ab");
  EXPECT_EQ(SpreadParts({"ab"}, 0).text, "");
  // SpreadParts reports a cut through its result and opens no message box itself.
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(report::CutToGbkBytes("a中b", 3), "a中");
  // The same 59 for 1000 units that the header line's gap of 26 is worked out from.
  EXPECT_EQ(report::LineCapacity(1000), 59);
  EXPECT_EQ(report::LineCapacity(1020), 60);
}

}  // namespace
