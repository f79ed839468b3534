// ReportGenerator on a list built in the test: the table's rows, columns,
// texts and formats, computed columns, totals, header line, colours, the
// title and remark, and the runs that end without a preview.
#include <gtest/gtest.h>

#include <QWidget>

#include "module/module_globals.h"
#include "print/busy_window.h"
#include "print/report_generator.h"
#include "report/report_table.h"
#include "tests/report/report_fixture.h"
#include "tests/support/list_report_source.h"
#include "ui/widgets/window_handles.h"

namespace {

using testsupport::ReportTest;
using testsupport::RowTexts;
using Strings = std::vector<std::string>;

using ReportGeneratorTest = ReportTest;

// Table rows count from 1: title, header line, headings, then data from row 4, so three list rows
// give six table rows. The serial column is put in front, which moves list column 0 to table
// column 2.
TEST_F(ReportGeneratorTest, SerialNumbersWidthsHeadingsAndDataCells) {
  // The third value is the list column's placement: 0 ends up left, 2 centred and 1 right in the
  // data cells checked below.
  MakeList({{"商品编号", 80, 0}, {"品名", 120, 2}, {"入库数量", 60, 1}},
           {{"A1", "螺丝", "10"}, {"A2", "垫片", "20"}, {"A3", "螺母", "5"}});
  report::ReportSettings s = Settings({0, 1, 2});
  s.serialNumbers = 1;
  const report::ReportTable& t = Generate(s);

  ASSERT_EQ(t.columnCount(), 4);
  ASSERT_EQ(t.rowCount(), 6);
  EXPECT_EQ(RowTexts(t, 3), (Strings{"序号", "商品编号", "品名", "入库数量"}));
  EXPECT_EQ(RowTexts(t, 4), (Strings{"1", "A1", "螺丝", "10"}));
  EXPECT_EQ(RowTexts(t, 6), (Strings{"3", "A3", "螺母", "5"}));
  // The serial column has no list column behind it and gets 100. The others are their pixels times
  // 2.5: 80 gives 200, 120 gives 300, 60 gives 150.
  EXPECT_EQ(t.columnWidth(1), 100);
  EXPECT_EQ(t.columnWidth(2), 200);  // 80 px
  EXPECT_EQ(t.columnWidth(3), 300);
  EXPECT_EQ(t.columnWidth(4), 150);
  // Data cells keep their list column's placement; serial and headings centred.
  EXPECT_EQ(t.cell(5, 2).format.alignment, report::kAlignLeft);
  EXPECT_EQ(t.cell(5, 3).format.alignment, report::kAlignCentre);
  EXPECT_EQ(t.cell(5, 4).format.alignment, report::kAlignRight);
  EXPECT_EQ(t.cell(5, 1).format.alignment, report::kAlignCentre);
  EXPECT_EQ(t.cell(3, 4).format.alignment, report::kAlignCentre);
  EXPECT_TRUE(t.cell(3, 2).format.bold);
  EXPECT_EQ(t.headingRows(), 3);
  EXPECT_EQ(t.rowHeight(3), 51);  // 30 x 1.7
  EXPECT_EQ(t.rowHeight(5), 45);  // 30 x 1.5
  // Title: merged, font and size from the font dialog (39.6 -> 39), row 3x.
  EXPECT_EQ(t.text(1, 1), "库存盘点表");
  // A CellRange reads first row, first column, row count, column count. Asking at column 4 returns
  // the whole merge, so the title covers all four columns.
  EXPECT_EQ(t.mergeAt(1, 4), (report::CellRange{1, 1, 1, 4}));
  EXPECT_EQ(t.fontSize(1, 1), 39);
  EXPECT_EQ(t.rowHeight(1), 117);
  EXPECT_TRUE(t.cell(1, 3).format.bold);
  // Line type 1: every line of rows 3 to the end.
  EXPECT_EQ(t.cell(3, 1).format.borders, 0x0F);
  EXPECT_EQ(t.cell(6, 4).format.borders, 0x0F);
  EXPECT_EQ(t.cell(2, 1).format.borders, 0);
  // No header parts: row 2 stays empty and unmerged.
  EXPECT_EQ(t.text(2, 1), "");
  EXPECT_FALSE(t.mergeAt(2, 1));
  // The run ends in the preview, which stays open.
  ASSERT_NE(print::CurrentBusyWindow(), nullptr);
  EXPECT_NE(print::CurrentBusyWindow()->previewWindowHandle, 0);
  EXPECT_EQ(ui::WindowCaption(print::CurrentBusyWindow()->previewWindowHandle), "打印预览");
  // The busy indication has to be off again although BusyWindow itself still exists and holds the
  // table.
  EXPECT_FALSE(print::BusyIndicationOn());
  EXPECT_TRUE(boxes.empty());
}

// The totals row follows the data: 3 + 3 + 1 = row 7. With serial numbers the word stands in
// column 1, the named column shows 10 + 20 + 5 with two places, and columns not named show dashes.
TEST_F(ReportGeneratorTest, SumsNamedColumnsAndASummedFirstColumnReplacesTheWord) {
  MakeList({{"商品编号"}, {"入库数量"}, {"出库数量"}},
           {{"A1", "10", "1"}, {"A2", "20", "2"}, {"A3", "5", "3"}});
  report::ReportSettings s = Settings({0, 1, 2});
  s.serialNumbers = 1;
  // The first entry chooses the kind of totals; the entries after it are headings of the columns
  // to sum.
  s.totals = {report::kSumTotals, "入库数量"};
  s.statisticsPlaces = 2;
  const report::ReportTable& t = Generate(s);
  ASSERT_EQ(t.rowCount(), 7);
  EXPECT_EQ(RowTexts(t, 7), (Strings{"统计", "-----", "35.00", "-----"}));
  EXPECT_FALSE(t.cell(7, 1).format.bold);
  EXPECT_EQ(t.rowHeight(7), t.rowHeight(3));
  EXPECT_EQ(t.cell(7, 3).format.alignment, report::kAlignCentre);

  // Closes the preview and BusyWindow so that the second run starts afresh; `t` must not be read
  // from here on. SetUp has to follow, as the framework calls TearDown once more at the end.
  TearDown();
  SetUp();
  MakeList({{"入库数量"}, {"出库数量"}}, {{"1,000", "1"}, {"2000", "2"}, {"3", "3"}});
  // No serial column here, so the summed 入库数量 is column 1 and its sum takes the place of the word.
  s = Settings({0, 1});
  s.totals = {report::kSumTotals, "入库数量", "出库数量"};
  s.statisticsPlaces = -1;
  s.statisticsGrouping = 1;
  const report::ReportTable& first = Generate(s);
  // Grouped texts count whole: 1000 + 2000 + 3, to tens.
  EXPECT_EQ(RowTexts(first, 7), (Strings{"3,000", "10"}));
}

TEST_F(ReportGeneratorTest, ComputedColumnsFromHeadingsOfTheRow) {
  MakeList({{"入库数量"}, {"出库数量"}}, {{"30", "12"}, {"7", "oops"}});
  report::ReportSettings s = Settings({0, 1});
  s.serialNumbers = 1;
  // The entries come in pairs, heading then formula, with other columns named by their heading in
  // brackets. Three pairs after the serial and two list columns make six columns.
  s.computedColumns = {"库存", "[入库数量]-[出库数量]", "倍数", "[序号]*(1/0)", "双倍", "[库存]*2"};
  s.computedPlaces = 2;
  const report::ReportTable& t = Generate(s);
  ASSERT_EQ(t.columnCount(), 6);
  EXPECT_EQ(RowTexts(t, 3), (Strings{"序号", "入库数量", "出库数量", "库存", "倍数", "双倍"}));
  // Row 4 is the first data row: 30 - 12 = 18, printed with two places.
  EXPECT_EQ(t.text(4, 4), "18.00");
  // "oops" is a text, not a number: the formula cannot be evaluated.
  EXPECT_EQ(t.text(5, 4), "0.00");
  // Not evaluable (division by zero) and a reference to a computed column.
  EXPECT_EQ(t.text(4, 5), "0.00");
  EXPECT_EQ(t.text(4, 6), "0.00");
  EXPECT_EQ(t.cell(4, 4).format.alignment, report::kAlignCentre);
  EXPECT_EQ(t.columnWidth(5), report::ReportTable::kDefaultColumnWidth);
}

TEST_F(ReportGeneratorTest, ColourModeTwoStripesRowsAndColoursHeadingAndTotals) {
  MakeNumberedList(2, 5);
  report::ReportSettings s = Settings({0, 1});
  s.totals = {report::kCountTotals};
  // The first value is the mode; then come the colour of headings and totals, and the two that
  // alternate, beginning with the first data row or column.
  s.colours = {2, 0x111111, 0x222222, 0x333333};
  const report::ReportTable& t = Generate(s);
  EXPECT_EQ(t.cell(3, 2).format.background, 0x111111);
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(t.cell(r + 3, 1).format.background, r % 2 ? 0x222222 : 0x333333) << r;
  }
  // Row 9 is the totals row, after 3 rows on top and 5 of data; the title keeps no colour.
  EXPECT_EQ(t.cell(9, 2).format.background, 0x111111);
  EXPECT_EQ(t.cell(1, 1).format.background, report::kNoColour);

  TearDown();
  SetUp();
  MakeNumberedList(3, 2);
  s = Settings({0, 1, 2});
  s.colours = {3, 0x111111, 0x222222, 0x333333};
  const report::ReportTable& columns = Generate(s);
  // Mode 3 alternates by column instead of row: columns 1 and 3 share a colour, column 2 has the
  // other, whatever the row.
  EXPECT_EQ(columns.cell(5, 1).format.background, 0x222222);
  EXPECT_EQ(columns.cell(5, 2).format.background, 0x333333);
  EXPECT_EQ(columns.cell(4, 3).format.background, 0x222222);
}

TEST_F(ReportGeneratorTest, HeaderLineSpreadOverTheCapacity) {
  MakeNumberedList(5, 2);  // 5 x 200 = 1000 units: capacity 59
  report::ReportSettings s = Settings({0, 1, 2, 3, 4});
  s.headerParts = {"左", "中", "右"};
  const report::ReportTable& t = Generate(s);
  // Each of the three parts takes 2 GBK bytes, leaving 59 - 6 = 53 for two gaps; 53 / 2 rounds
  // down to 26.
  const std::string gap(26, ' ');
  EXPECT_EQ(t.text(2, 1), "左" + gap + "中" + gap + "右");
  EXPECT_EQ(t.mergeAt(2, 5), (report::CellRange{2, 1, 1, 5}));
  EXPECT_EQ(t.cell(2, 1).format.alignment, report::kAlignBottomLeft);
  EXPECT_EQ(t.fontSize(2, 1), 30);
  EXPECT_TRUE(boxes.empty());
}

// The borders stay 0x0F for types 2 to 4 and only the line style differs; type 0 is the one that
// clears the borders. Type 2 alone gives headings and data different styles.
TEST_F(ReportGeneratorTest, LineTypesGiveTheirStyles) {
  struct Case {
    int type;
    int headingStyle;
    int dataStyle;
  } cases[] = {{2, report::kLineRowsOnly, report::kLineFrameOnly},
               {3, report::kLineRowsOnly, report::kLineRowsOnly},
               {4, report::kLineColumnsOnly, report::kLineColumnsOnly}};
  for (const Case& c : cases) {
    MakeNumberedList(2, 3);
    report::ReportSettings s = Settings({0, 1});
    s.lineType = c.type;
    const report::ReportTable& t = Generate(s);
    EXPECT_EQ(t.cell(3, 1).format.lineStyle, c.headingStyle) << c.type;
    EXPECT_EQ(t.cell(6, 2).format.lineStyle, c.dataStyle) << c.type;
    EXPECT_EQ(t.cell(6, 2).format.borders, 0x0F) << c.type;
    // Each pass needs its own BusyWindow, and `t` refers into the present one, so the checks come
    // before this.
    TearDown();
    SetUp();
  }
  MakeNumberedList(2, 3);
  report::ReportSettings s = Settings({0, 1});
  s.lineType = 0;
  EXPECT_EQ(Generate(s).cell(4, 1).format.borders, 0);
}

TEST_F(ReportGeneratorTest, RemarkBlockAfterTheLastRow) {
  MakeNumberedList(3, 9);  // 12 rows
  report::ReportSettings s = Settings({0, 1, 2});
  s.remark = "盘点人：张三";
  const report::ReportTable& t = Generate(s);
  ASSERT_EQ(t.rowCount(), 15);
  EXPECT_EQ(t.text(14, 1), "盘点人：张三");
  // The block starts at row 14, one row below the last data row's successor, and spans two rows
  // and two of the three columns.
  EXPECT_EQ(t.mergeAt(15, 2), (report::CellRange{14, 1, 2, 2}));
  EXPECT_EQ(t.rowHeight(15), 150);
  EXPECT_EQ(t.cell(14, 1).format.alignment, report::kAlignTopLeft);
  EXPECT_EQ(t.fontSize(14, 1), 30);
}

TEST_F(ReportGeneratorTest, MissingTemplateEndsTheRunWithItsMessage) {
  MakeNumberedList(2, 3);
  // A replaced template stays in force until std::nullopt is passed, which TearDown also does, so
  // it cannot reach the next test.
  print::ReplaceReportTemplateForTesting("STKRPT 1\nsize 3 2\ncrc 00000000\n");
  print::ReportGenerator(testsupport::ReportSourceOf(list), Settings({0, 1}));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "找不到打印表格模板！");
  EXPECT_EQ(boxes[0].caption, "错误");
  EXPECT_EQ(boxes[0].flags, 0x10);
  EXPECT_FALSE(print::BusyIndicationOn());
  EXPECT_EQ(ui::FindTopLevelWindowByCaption("打印预览"), 0);
  // The template is needed only after BusyWindow has been made, so a failed run leaves that window
  // loaded but hidden.
  ASSERT_NE(print::CurrentBusyWindow(), nullptr);
  EXPECT_FALSE(print::CurrentBusyWindow()->window->widget()->isVisible());

  // The next run loads the template afresh.
  print::ReplaceReportTemplateForTesting(std::nullopt);
  boxes.clear();
  EXPECT_EQ(Generate(Settings({0, 1})).rowCount(), 6);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ReportGeneratorTest, NoListMeansNoReport) {
  print::ReportGenerator(testsupport::ReportSourceOf(nullptr), Settings({0}));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "非报表型列表框，不能预览");
  EXPECT_EQ(boxes[0].flags, 0x40);
  // Without a list the run stops before BusyWindow is made, unlike the missing template, which
  // leaves one behind.
  EXPECT_EQ(print::CurrentBusyWindow(), nullptr);
  EXPECT_FALSE(print::BusyIndicationOn());
}

}  // namespace
