// The report builder on its own, with no window system: a source value in,
// the report table or an error out, and what the user is to be told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report_builder.h"

namespace {

using Strings = std::vector<std::string>;

report::ReportSource Source(const std::vector<report::ReportColumn>& columns,
                            const std::vector<std::vector<report::ReportCell>>& rows) {
  report::ReportSource source;
  source.columns = columns;
  source.rows = rows;
  return source;
}

report::ReportSettings Settings(std::vector<int32_t> columns) {
  report::ReportSettings s;
  s.printColumns = std::move(columns);
  s.lineType = 1;
  s.fontSize = 30;
  return s;
}

Strings RowTexts(const report::ReportTable& t, int row) {
  Strings texts;
  for (int c = 1; c <= t.columnCount(); ++c) texts.push_back(t.text(row, c));
  return texts;
}

TEST(ReportBuilder, TotalsSumTheNumbersCellsCarryAndWhatComputedCellsPrint) {
  // The quantities print as words here; their numbers are what is summed.
  const report::ReportSource source = Source(
      {{"品名", 80, report::kColumnLeft}, {"数量", 60, report::kColumnRight, true}},
      {{{"螺丝"}, {"十", 10}}, {{"垫片"}, {"一", 1}}, {{"螺母"}, {"一", 1}}});
  report::ReportSettings s = Settings({0, 1});
  s.computedColumns = {"三分之一", "1/3"};
  s.computedPlaces = 2;
  s.totals = {report::kSumTotals, "数量", "三分之一"};
  s.statisticsPlaces = 2;

  platform::Result<report::BuiltReport> built = report::BuildReportTable(source, s);
  ASSERT_TRUE(built.ok());
  const report::ReportTable& t = built->table;
  EXPECT_EQ(RowTexts(t, 3), (Strings{"品名", "数量", "三分之一"}));
  EXPECT_EQ(RowTexts(t, 4), (Strings{"螺丝", "十", "0.33"}));
  // Three printed 0.33 make 0.99, as a reader adds them up, not 1.00.
  EXPECT_EQ(RowTexts(t, 7), (Strings{"统计", "12.00", "0.99"}));
  EXPECT_EQ(t.columnWidth(1), 200);
  EXPECT_EQ(t.cell(4, 2).format.alignment, report::kAlignRight);
  EXPECT_TRUE(built->notices.empty());
}

// Ticked for the statistics row, a column of texts keeps its dashes: a list
// that does not say which columns hold numbers has them read off its cells,
// and a column marked as texts is never summed, digits or not.
TEST(ReportBuilder, TheStatisticsRowSumsNoColumnOfTexts) {
  report::ReportColumn marked{"编号", 60, report::kColumnLeft};
  marked.text = true;
  const report::ReportSource source = Source(
      {{"日期", 80, report::kColumnLeft}, marked, {"名称", 60, report::kColumnLeft},
       {"件数", 60, report::kColumnRight}, {"金额", 60, report::kColumnRight}},
      {{{"2024-01-02"}, {"0001"}, {"O型圈"}, {"3"}, {"1,200.50"}},
       {{"2024-01-05"}, {"0002"}, {"三角带"}, {""}, {" -0.50 "}}});
  report::ReportSettings s = Settings({0, 1, 2, 3, 4});
  s.serialNumbers = 1;
  s.totals = {report::kSumTotals, "日期", "编号", "名称", "件数", "金额"};
  s.statisticsPlaces = 2;
  platform::Result<report::BuiltReport> built = report::BuildReportTable(source, s);
  ASSERT_TRUE(built.ok());
  EXPECT_EQ(RowTexts(built->table, 6), (Strings{"统计", "-----", "-----", "-----", "3.00", "1200.00"}));
}

TEST(ReportBuilder, LinesTooLongForTheTableAreNoticesInOrder) {
  const report::ReportSource source = Source({{"甲", 40}}, {{{"1"}}});
  report::ReportSettings s = Settings({0});
  s.headerParts = {"一个很长很长的页眉", "右"};
  s.footerParts = {"一个很长很长的页脚"};
  platform::Result<report::BuiltReport> built = report::BuildReportTable(source, s);
  ASSERT_TRUE(built.ok());
  EXPECT_EQ(built->notices, (Strings{report::kHeaderTooLong, report::kFooterTooLong}));
  EXPECT_EQ(built->totalWidth, 100);
  EXPECT_EQ(built->table.text(2, 1), "一个很");  // 100 / 17 rounds to 6 bytes
}

TEST(ReportBuilder, ATemplateThatDoesNotLoadIsAnError) {
  platform::Result<report::BuiltReport> built =
      report::BuildReportTable(Source({{"甲", 40}}, {}), Settings({0}), {}, "STKRPT 1\nsize 3");
  ASSERT_FALSE(built.ok());
  EXPECT_EQ(built.error().code, platform::ErrorCode::kNotFound);
  EXPECT_EQ(built.error().message, report::kTemplateMissing);
}

}  // namespace
