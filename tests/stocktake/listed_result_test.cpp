// Sorting, finding and totalling a listed result, and writing it as CSV and
// .xlsx (read back with Python's standard zipfile and xml).
#include "statistics/listed_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "report/report_builder.h"
#include "statistics/printed_result.h"
#include "statistics/result_columns.h"
#include "statistics/result_export.h"
#include "statistics/result_subject.h"
#include "statistics/stock_quantity.h"
#include "tests/support/xlsx_cells.h"

namespace {

using stocktake::ListChoice;
using stocktake::ListedResult;

// A by-time result: date, goods number, name, in, out, stock.
ListedResult ByTime() {
  // Many expectations lean on these rows. No column is in order as collected, two rows tie at 10
  // in 入库数量, one name holds a comma and quotes, one name is empty and one number begins with
  // zeros. The quantity columns add up to 122, 14 and 108, so changing a cell means working out
  // the sums and orders below again.
  return {{"开票日期\\领用日期", "商品编号", "商品名称", "入库数量", "出库数量", "当前库存"},
          {120, 120, 120, 85, 85, 80},
          {{"2024-01-05", "SP002", "螺丝 M6", "10", "4", "6"},
           {"2024-01-03", "sp010", "Bolt, \"hex\"", "2", "9", "-7"},
           {"2024-01-04", "SP001", "垫片", "10", "0", "10"},
           {"2024-01-02", "0007", "", "100", "1", "99"}}};
}

// Reads one column in the order the choice shows it. The indices point into r.rows, which is never
// reordered, so one result can serve many choices in a test.
std::vector<std::string> Column(const ListedResult& r, const ListChoice& choice, size_t column) {
  std::vector<std::string> cells;
  for (size_t i : stocktake::ShownRowIndices(r, choice)) cells.push_back(r.rows[i][column]);
  return cells;
}

TEST(ListedResult, HeadingClicksSortUpDownAndBack) {
  const ListedResult r = ByTime();
  ListChoice choice;
  // Each click takes the previous choice and returns the next one, so the clicks must be chained:
  // ascending, then descending, then no sort, which is sortColumn -1.
  choice = stocktake::WithHeadingClicked(choice, 1);
  EXPECT_EQ(Column(r, choice, 1), (std::vector<std::string>{"0007", "SP001", "SP002", "sp010"}));
  choice = stocktake::WithHeadingClicked(choice, 1);
  EXPECT_EQ(Column(r, choice, 1), (std::vector<std::string>{"sp010", "SP002", "SP001", "0007"}));
  choice = stocktake::WithHeadingClicked(choice, 1);
  EXPECT_EQ(choice.sortColumn, -1);
  EXPECT_EQ(Column(r, choice, 1), (std::vector<std::string>{"SP002", "sp010", "SP001", "0007"}))
      << "the third click gives the collection order back";

  // Quantities compare as numbers (100 after 10), ties keep the collection order.
  choice = stocktake::WithHeadingClicked(choice, 3);
  // The values are 2, 10, 10, 100. Compared as text, "10" and "100" would come before "2" and
  // sp010 would end up last.
  EXPECT_EQ(Column(r, choice, 1), (std::vector<std::string>{"sp010", "SP002", "SP001", "0007"}));
  choice = stocktake::WithHeadingClicked(choice, 3);
  // Descending is not the ascending list read backwards: SP002 and SP001 tie at 10 and stay in
  // collection order both ways, so the sort has to be stable in each direction.
  EXPECT_EQ(Column(r, choice, 1), (std::vector<std::string>{"0007", "SP002", "SP001", "sp010"}));
  // The choice still holds column 3 descending here. A click on column 5 must drop that direction
  // instead of carrying on the cycle of the old column.
  choice = stocktake::WithHeadingClicked(choice, 5);
  EXPECT_FALSE(choice.descending) << "another column starts ascending";
  EXPECT_EQ(Column(r, choice, 5), (std::vector<std::string>{"-7", "6", "10", "99"}));
}

TEST(ListedResult, FindSearchesNumberAndNameIgnoringLatinCase) {
  const ListedResult r = ByTime();
  struct {
    const char* filter;
    std::vector<std::string> numbers;
  } cases[] = {
      {"", {"SP002", "sp010", "SP001", "0007"}},
      {"sp0", {"SP002", "sp010", "SP001"}},
      {"SP01", {"sp010"}},
      {"m6", {"SP002"}},
      {"垫", {"SP001"}},
      {"bolt, \"HEX", {"sp010"}},
      {"2024-01", {}},  // dates are not searched
      {"10", {"sp010"}},  // nor quantities
      {"无此物", {}},
  };
  // The filter is plain text matched anywhere in a cell, comma and quote included, and an empty
  // filter keeps all the rows. "10" finds sp010 through its number, while SP002 and SP001, whose
  // 入库数量 is 10, stay out.
  for (const auto& c : cases) {
    ListChoice choice;
    choice.filter = c.filter;
    EXPECT_EQ(Column(r, choice, 1), c.numbers) << c.filter;
  }
  // Filter and sort together.
  ListChoice choice{3, true, "sp"};
  // "sp" drops 0007, whose 100 would otherwise lead. The rest sort by 入库数量 descending as 10, 10,
  // 2, with the tie again in collection order.
  EXPECT_EQ(Column(r, choice, 1), (std::vector<std::string>{"SP002", "SP001", "sp010"}));

  // Location and goods layouts search their first two columns.
  const ListedResult locations{{"货位编号", "货位名称", "入库数量", "出库数量", "当前库存"},
                               {},
                               {{"HW01", "一号库", "1", "0", "1"}, {"HW02", "原料区", "2", "0", "2"}}};
  // The number matches in spite of its lower case, and the next check matches on the name. Here
  // the pair is columns 0 and 1, where a by-time list has it at 1 and 2.
  EXPECT_EQ(stocktake::ShownRows(locations, {-1, false, "hw02"}).rows.size(), 1u);
  EXPECT_EQ(stocktake::ShownRows(locations, {-1, false, "原料"}).rows.front()[0], "HW02");
}

// 规格 and 单位 stand between the name and the quantities; the find box
// still searches the number and the name, and the totals the quantities.
TEST(ListedResult, GoodsDetailsAreNeitherSearchedNorTotalled) {
  using stocktake::GoodsDetails;
  // Each case asks for a different mix of the two details, so that 单位 is tried both with and
  // without 规格 before it.
  const struct {
    const stocktake::ColumnLayout& layout;
    GoodsDetails details;
  } layouts[] = {
      {stocktake::TimeColumns(), {true, true}},
      {stocktake::TimeColumnsWithOpening(), {false, true}},
      {stocktake::GoodsColumns(), {true, false}},
      {stocktake::LocationColumns(), {true, true}},  // lists no goods: unchanged
  };
  for (const auto& l : layouts) {
    const stocktake::ColumnLayout shown = stocktake::WithGoodsDetails(l.layout, l.details);
    ASSERT_EQ(shown.titles.size(), shown.widths.size());
    const auto at = [&](const char* title) {
      // A title that is not there gives titles.size(), one past the last index. The checks below
      // use that value to mean "no such column".
      return static_cast<size_t>(std::find(shown.titles.begin(), shown.titles.end(), title) - shown.titles.begin());
    };
    // A layout has one of the two name titles. The missing one gives titles.size(), so the smaller
    // value is the index of the one present.
    const size_t name = std::min(at("商品名称"), at("货位名称"));
    SCOPED_TRACE(shown.titles[name]);
    // The searched pair is the name and the column just before it, wherever the layout puts them,
    // and added detail columns must not shift or widen it.
    EXPECT_EQ(stocktake::SearchedColumns(shown.titles), (std::vector<size_t>{name - 1, name}));
    const bool goods = shown.titles[name] == "商品名称";
    // The condition groups as (goods && wanted) ? place : missing. For locations goods is false,
    // so both columns are expected to be missing although both were asked for.
    EXPECT_EQ(at("规格"), goods && l.details.specification ? name + 1 : shown.titles.size());
    // The flag adds as 0 or 1: 单位 stands at name + 2 when 规格 is shown and moves up to name + 1
    // when it is not.
    EXPECT_EQ(at("单位"), goods && l.details.unit ? name + 1 + l.details.specification : shown.titles.size());
  }
  ListedResult r = ByTime();
  r.titles = stocktake::WithGoodsDetails(stocktake::TimeColumns(), {true, true}).titles;
  // The two cells go in before index 3, just after the name, to keep each row in step with the
  // widened titles. All the rows get the same details, so a search that looked at them would find
  // four rows instead of one or none.
  for (auto& row : r.rows) row.insert(row.begin() + 3, {"M6×20", "个"});
  EXPECT_EQ(stocktake::ShownRows(r, {-1, false, "m6"}).rows.size(), 1u) << "the name, not the 规格";
  EXPECT_TRUE(stocktake::ShownRows(r, {-1, false, "个"}).rows.empty());
  const stocktake::QuantityTotals t = stocktake::TotalsOf(r);
  // The quantities now start at index 5 instead of 3, yet the sums must equal those of the narrow
  // list.
  EXPECT_EQ(t.in, stocktake::TotalsOf(ByTime()).in);
  EXPECT_EQ(t.stock, stocktake::TotalsOf(ByTime()).stock);
}

TEST(ListedResult, TotalsOfTheWholeAndTheFilteredRows) {
  const ListedResult r = ByTime();
  const auto all = stocktake::TotalsOf(r);
  // In units of ten-thousandths.
  EXPECT_EQ(all.in, 122 * stocktake::kQuantityScale);
  EXPECT_EQ(all.out, 14 * stocktake::kQuantityScale);
  EXPECT_EQ(all.stock, 108 * stocktake::kQuantityScale);
  EXPECT_EQ(all.rows, 4u);
  EXPECT_EQ(stocktake::TotalsLine(all, nullptr), "合计 4 行：入库数量 122，出库数量 14，当前库存 108");
  // Three rows match "sp": in 10 + 2 + 10 = 22, out 4 + 9 + 0 = 13, stock 6 - 7 + 10 = 9. Given
  // both totals, the line sets each filtered figure before the whole one.
  const auto some = stocktake::TotalsOf(r, stocktake::ShownRowIndices(r, {-1, false, "sp"}));
  EXPECT_EQ(stocktake::TotalsLine(all, &some),
            "筛选 3/4 行：入库数量 22/122，出库数量 13/14，当前库存 9/108");
  // Beyond 32 bits, as a stock of INT32_MAX minus INT32_MIN is.
  const ListedResult big{{"商品编号", "商品名称", "入库数量", "出库数量", "当前库存"},
                         {},
                         {{"A", "", "2147483647", "-2147483648", "4294967295"},
                          {"B", "", "2147483647", "-2147483648", "4294967295"}}};
  EXPECT_EQ(stocktake::TotalsOf(big).stock, 8589934590LL * stocktake::kQuantityScale);
  // A result with no titles and no rows must be accepted and count nothing.
  EXPECT_EQ(stocktake::TotalsOf({}).rows, 0u);
}

// Exact quantities: up to four decimals, trimmed. They sort and add up as
// the decimals they are, not as their whole part or as binary fractions.
ListedResult Decimals() {
  // A and B share the whole part 2 with the larger value first, so a sort by whole parts would
  // leave them in the wrong order. 0.1 + 0.2 is the usual sum that binary fractions miss.
  return {{"货位编号", "货位名称", "入库数量", "出库数量", "当前库存"},
          {},
          {{"A", "", "2.9", "0.1", "2.8"}, {"B", "", "2.1", "0.2", "1.9"}, {"C", "", "-0.5", "0", "-0.5"},
           {"D", "", "10.0001", "0", "10.0001"}}};
}

TEST(ListedResult, DecimalsSortAndAddUpExactly) {
  const ListedResult r = Decimals();
  // By 入库数量 the order is -0.5, 2.1, 2.9, 10.0001. The next check sorts 出库数量 descending, where C
  // and D tie at 0 and keep their collection order.
  EXPECT_EQ(Column(r, {2, false, ""}, 0), (std::vector<std::string>{"C", "B", "A", "D"}));
  EXPECT_EQ(Column(r, {3, true, ""}, 0), (std::vector<std::string>{"B", "A", "C", "D"}));
  EXPECT_EQ(stocktake::TotalsLine(stocktake::TotalsOf(r), nullptr),
            "合计 4 行：入库数量 14.5001，出库数量 0.3，当前库存 14.2001");
}

// Printed with the statistics row: exact quantities give their exact totals
// whatever places the print settings give the row, with or without serial
// numbers; the whole rule keeps the settings' rounding.
// The totals line as a row for an export: the quantity columns summed, the
// texts left empty, the first column saying what the row is.
TEST(ListedResult, TotalsRowSumsTheQuantityColumnsOnly) {
  using Row = std::vector<std::string>;
  EXPECT_EQ(stocktake::TotalsRow(ByTime()), (Row{"合计 4 行", "", "", "122", "14", "108"}));
  EXPECT_EQ(stocktake::TotalsRow(Decimals()), (Row{"合计 4 行", "", "14.5001", "0.3", "14.2001"}));
  const ListedResult opening{{"开票日期\\领用日期", "商品编号", "商品名称", "期初数量", "入库数量", "出库数量",
                              "当前库存", "期末数量"},
                             {},
                             {{"2024-04-01", "A", "甲", "21", "53", "3", "50", "71"},
                              {"", "B", "乙", "-2", "0", "0", "0", "-2"}}};
  // The opening and closing columns are summed as well: 21 - 2 = 19 and 71 - 2 = 69. The row with
  // an empty date still counts as a row.
  EXPECT_EQ(stocktake::TotalsRow(opening), (Row{"合计 2 行", "", "", "19", "53", "3", "50", "69"}));
  // A sum held at the end of the range is no figure.
  const ListedResult held{{"商品编号", "商品名称", "入库数量", "出库数量", "当前库存"},
                          {},
                          {{"A", "", "900000000000000", "0", "0"}, {"B", "", "900000000000000", "0", "0"}}};
  // In ten-thousandths each quantity is 9×10^18, which a signed 64-bit number can still hold, but
  // their sum of 1.8×10^19 cannot be held. Only that column turns into the text; the others keep
  // their figures.
  EXPECT_EQ(stocktake::TotalsRow(held), (Row{"合计 2 行", "", "超出范围", "0", "0"}));
  // Lists without a totals line (a count sheet) get no row, nor does no list.
  EXPECT_TRUE(stocktake::TotalsRow({{"货位", "商品编号", "账面数量", "实盘数量"}, {}, {{"HW01", "A", "1", "2"}}})
                  .empty());
  EXPECT_TRUE(stocktake::TotalsRow({}).empty());
}

TEST(ResultSubject, SaysTheCategoryThePeriodOrDayAndThePicks) {
  using stocktake::StatisticCategory;
  using stocktake::StockRow;
  const auto pick = [](std::string key, std::string name) {
    StockRow row;
    row.key = std::move(key);
    row.name = std::move(name);
    return row;
  };
  const std::vector<StockRow> locations = {pick("HW01", "一号库"), pick("HW04", "原料区")};
  std::vector<StockRow> many;
  // Makes CL1001 to CL1025. The line names the first eight and then gives the count of all 25.
  for (int i = 1; i <= 25; ++i) many.push_back(pick("CL" + std::to_string(1000 + i), ""));
  // The subject's fields are the category, the period, the day, the picks and the find text. By
  // time the period is shown, otherwise the day, where an empty day reads 不限日期. Without a category
  // the line is empty even when there is a find text.
  const struct {
    stocktake::ResultSubject subject;
    const char* line;
  } cases[] = {
      {{StatisticCategory::ByTime, {"2024-04-01", "2024-04-30"}, "", {}, ""},
       "按时间类别显示　从 2024-04-01 至 2024-04-30"},
      {{StatisticCategory::ByLocation, {}, "2024-03-31", locations, ""},
       "按货位显示　截至 2024-03-31　货位：HW01 一号库、HW04 原料区"},
      {{StatisticCategory::ByLocation, {}, "", locations, "原料"},
       "按货位显示　不限日期　货位：HW01 一号库、HW04 原料区　查找：原料"},
      // A goods item whose name was not found shows its number alone.
      {{StatisticCategory::ByGoods, {}, "", {pick("CL0001", "冷轧钢板"), pick("CL0099", "")}, ""},
       "按商品编号显示　不限日期　商品：CL0001 冷轧钢板、CL0099"},
      {{StatisticCategory::ByGoods, {}, "", {}, ""}, "按商品编号显示　不限日期　商品：无"},
      {{StatisticCategory::ByGoods, {}, "2024-06-30", many, ""},
       "按商品编号显示　截至 2024-06-30　商品：CL1001、CL1002、CL1003、CL1004、CL1005、CL1006、CL1007、CL1008… 等 "
       "25 项"},
      {{StatisticCategory::None, {}, "", {}, "x"}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(stocktake::SubjectLine(c.subject), c.line);
}

TEST(ListedResult, PrintedExactTotalsAreNotRoundedToTheStatisticsPlaces) {
  for (const int serial : {0, 1}) {
    for (const auto rule : {stocktake::QuantityRule::kExact, stocktake::QuantityRule::kWhole}) {
      const report::ReportSource source = stocktake::PrintedResult(Decimals(), 9, rule);
      report::ReportSettings s;
      // Column 1, the name, is left out, so the quantities follow the location number directly.
      s.printColumns = {0, 2, 3, 4};
      s.serialNumbers = serial;
      s.totals = {report::kSumTotals, "入库数量", "出库数量", "当前库存"};
      // With no places the whole rule rounds 14.5001 to 15, 0.3 to 0 and 14.2001 to 14. The exact
      // rule must print the sums unchanged under the same setting.
      s.statisticsPlaces = 0;
      const auto built = report::BuildReportTable(source, s);
      ASSERT_TRUE(built.ok());
      const report::ReportTable& t = built->table;
      std::vector<std::string> totals;
      // Table columns count from 1. The quantities start at column 2, or at 3 when serial numbers
      // put a column in front. The statistics row is read at the fixed row 8, so adding rows to
      // Decimals() would move it.
      for (int c = 2 + serial; c <= t.columnCount(); ++c) totals.push_back(t.text(8, c));
      if (rule == stocktake::QuantityRule::kExact)
        EXPECT_EQ(totals, (std::vector<std::string>{"14.5001", "0.3", "14.2001"})) << serial;
      else
        EXPECT_EQ(totals, (std::vector<std::string>{"15", "0", "14"})) << serial;
    }
  }
}

// Gives each test a directory of its own, named after the process and the test, so that runs side
// by side do not meet in one file. It is removed with its contents afterwards.
class ResultExport : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("stocktake-export-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  static std::string Slurp(const std::filesystem::path& p) {
    // Binary mode keeps the byte order mark and the \r\n line ends exactly as written, which the
    // CSV test compares byte by byte.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir;
};

TEST_F(ResultExport, CsvIsUtf8WithAByteOrderMarkAndQuotedFields) {
  const auto path = dir / "盘点.csv";
  ASSERT_TRUE(stocktake::WriteCsvFile(ByTime(), path.string(), true).ok());
  const std::string csv = Slurp(path);
  EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  // Only the field with a comma and quotes is quoted, its inner quotes doubled; a space or a
  // backslash needs none. An empty name leaves two commas together, and the last line ends in \r\n
  // too.
  EXPECT_EQ(csv.substr(3),
            "开票日期\\领用日期,商品编号,商品名称,入库数量,出库数量,当前库存\r\n"
            "2024-01-05,SP002,螺丝 M6,10,4,6\r\n"
            "2024-01-03,sp010,\"Bolt, \"\"hex\"\"\",2,9,-7\r\n"
            "2024-01-04,SP001,垫片,10,0,10\r\n"
            "2024-01-02,0007,,100,1,99\r\n");
  // The text is first written under the .part name and then renamed to the target, so after a
  // success that name must be gone.
  EXPECT_FALSE(std::filesystem::exists(dir / "盘点.csv.part"));
  std::ostringstream plain;
  stocktake::WriteCsv(ByTime(), false, plain);
  EXPECT_EQ(plain.str(), csv.substr(3)) << "without the mark, the same text";
}

TEST_F(ResultExport, XlsxHoldsTitlesTextsAndNumbers) {
  const auto path = dir / "盘点.xlsx";
  ASSERT_TRUE(stocktake::WriteXlsxFile(ByTime(), path.string()).ok());
  const std::string cells = testsupport::XlsxCells(path.string());
  // Each cell reads as sheet, reference, kind (s for text, n for number) and value, parted by
  // tabs. Titles take row 1, so the fourth result row, 0007, is row 5, and "frozen A2" means the
  // title row stays in view.
  for (const char* line : {"盘点\tA1\ts\t开票日期\\领用日期\n", "盘点\tF1\ts\t当前库存\n",
                           "盘点\tB2\ts\tSP002\n", "盘点\tC2\ts\t螺丝 M6\n", "盘点\tD2\tn\t10\n",
                           "盘点\tC3\ts\tBolt, \"hex\"\n", "盘点\tF3\tn\t-7\n",
                           "盘点\tB5\ts\t0007\n",  // a goods number keeps its zeros
                           "盘点\tD5\tn\t100\n", "frozen\tA2\n"})
    EXPECT_NE(cells.find(line), std::string::npos) << line << "in\n" << cells;
  // The tabs on both sides make the search match this one reference and not a longer one that
  // contains it.
  EXPECT_EQ(cells.find("\tC5\t"), std::string::npos) << "an empty name is no cell";

  // Writes to the same path again, so this also checks that an existing workbook is replaced.
  ASSERT_TRUE(stocktake::WriteXlsxFile(Decimals(), path.string()).ok());
  const std::string decimals = testsupport::XlsxCells(path.string());
  for (const char* line : {"盘点\tC2\tn\t2.9\n", "盘点\tC4\tn\t-0.5\n", "盘点\tC5\tn\t10.0001\n"})
    EXPECT_NE(decimals.find(line), std::string::npos) << line << "in\n" << decimals;
}

// A workbook for a person: what the rows are of above the titles (both
// frozen), the totals in bold below the rows; a held total is a text.
TEST_F(ResultExport, XlsxFrameHasTheSubjectAboveAndTheTotalsBelow) {
  const auto path = dir / "盘点.xlsx";
  ASSERT_TRUE(stocktake::WriteXlsxFile(ByTime(), path.string(), {"按时间类别显示　从 2024-01-01 至 2024-01-31", true})
                  .ok());
  const std::string cells = testsupport::XlsxCells(path.string());
  // The subject takes row 1 and pushes everything down by one: titles in row 2, the four result
  // rows in 3 to 6, totals in 7, and the frozen part now ends above A3.
  for (const char* line : {"盘点\tA1\ts\t按时间类别显示　从 2024-01-01 至 2024-01-31\n", "盘点\tA2\ts\t开票日期\\领用日期\n",
                           "盘点\tB3\ts\tSP002\n", "盘点\tD6\tn\t100\n", "盘点\tA7\ts\t合计 4 行\n",
                           "盘点\tD7\tn\t122\n", "盘点\tE7\tn\t14\n", "盘点\tF7\tn\t108\n", "frozen\tA3\n"})
    EXPECT_NE(cells.find(line), std::string::npos) << line << "in\n" << cells;
  // The subject fills one cell only, the text columns of the totals row get no cell, and nothing
  // follows the totals.
  for (const char* none : {"\tB1\t", "\tB7\t", "\tC7\t", "\tA8\t"})
    EXPECT_EQ(cells.find(none), std::string::npos) << none << "in\n" << cells;

  const ListedResult held{{"商品编号", "商品名称", "入库数量", "出库数量", "当前库存"},
                          {},
                          {{"A", "", "900000000000000", "0", "0"}, {"B", "", "900000000000000", "0", "0"}}};
  // An empty subject takes no row, so the titles are back in row 1 and the totals of two rows
  // stand in row 4. The held sum in C4 is of kind s, while D4 remains a number.
  ASSERT_TRUE(stocktake::WriteXlsxFile(held, path.string(), {"", true}).ok());
  const std::string noSubject = testsupport::XlsxCells(path.string());
  for (const char* line : {"盘点\tA1\ts\t商品编号\n", "盘点\tA4\ts\t合计 2 行\n", "盘点\tC4\ts\t超出范围\n",
                           "盘点\tD4\tn\t0\n", "frozen\tA2\n"})
    EXPECT_NE(noSubject.find(line), std::string::npos) << line << "in\n" << noSubject;
}

TEST_F(ResultExport, AFailedExportLeavesTheOldFileAndSaysWhy) {
  // The parent directory is never created, so neither writer can open its file.
  const auto blocked = dir / "no-such-dir" / "x.xlsx";
  const auto xlsx = stocktake::WriteXlsxFile(ByTime(), blocked.string());
  ASSERT_FALSE(xlsx.ok());
  EXPECT_NE(xlsx.error().message.find("无法写入文件"), std::string::npos) << xlsx.error().message;
  const auto csv = stocktake::WriteCsvFile(ByTime(), blocked.string(), true);
  ASSERT_FALSE(csv.ok());
  EXPECT_EQ(csv.error().code, platform::ErrorCode::kIo);

  // A target that is a directory: the rename fails and nothing is left behind.
  const auto target = dir / "old.csv";
  // The .part file beside the target can be written here, and only the last step fails, since a
  // file cannot be renamed over a directory. The writer then has to remove its .part file itself.
  std::filesystem::create_directory(target);
  EXPECT_FALSE(stocktake::WriteCsvFile(ByTime(), target.string(), true).ok());
  EXPECT_TRUE(std::filesystem::is_directory(target));
  EXPECT_FALSE(std::filesystem::exists(dir / "old.csv.part"));
}

}  // namespace
