// `stocktake stats --exact` and `stocktake report --exact` on the sample
// database (quantities DECIMAL(12,2)): every category and format against the
// server's own SUM, the report's cells and totals read back from the PDF,
// and a figure past the range as one line and exit 1.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "statistics/stock_quantity.h"
#include "tests/support/pdf_words.h"
#include "tests/support/xlsx_cells.h"
#include "tests/tools/csv_rows.h"
#include "tests/tools/cli_fixture.h"
#include "tests/tools/run_program.h"

namespace {

using tools_test::RunProgram;

// A server's decimal text as the front end writes it: trailing zeros trimmed.
std::string Trimmed(const std::string& decimal) {
  const auto units = stocktake::ParseQuantity(decimal).units;
  EXPECT_TRUE(units) << decimal;
  return stocktake::FormatQuantity(units.value_or(0));
}

// Rows of a CSV without quoted fields, keyed by the cell in `key`.
std::map<std::string, std::vector<std::string>> CsvBy(const std::string& text, size_t key) {
  std::map<std::string, std::vector<std::string>> rows;
  const auto all = tools_test::CsvRows(text);
  for (size_t r = 1; r < all.size(); ++r) rows[all[r].at(key)] = all[r];
  return rows;
}

class ExactCli : public tools_test::CliTest {
 protected:
  tools_test::ProgramRun Run(const std::string& action, std::vector<std::string> args) {
    args.insert(args.begin(), {action, "--exact"});
    auto run = CliTest::Run(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run;
  }
  // Key -> in, out of the server's sums over the two detail tables.
  std::map<std::string, std::pair<std::string, std::string>> Sums(const std::string& keySql) {
    std::map<std::string, std::pair<std::string, std::string>> sums;
    for (const auto& r : db.Query(keySql)) sums[r.at(0)] = {Trimmed(r.at(1)), Trimmed(r.at(2))};
    return sums;
  }
};

constexpr char kLocationSums[] =
    "select s.类别编号, (select coalesce(sum(数量), 0) from cl_rkmx where 货位 = s.类别编号),"
    " (select coalesce(sum(数量), 0) from kqgl_lyglmx where 货位 = s.类别编号)"
    " from personmanage_sort s where s.id <= 8";

TEST_F(ExactCli, EveryCategoryAndFormatGivesTheServersDecimalSums) {
  const auto places = Sums(kLocationSums);
  const auto csv = CsvBy(Run("stats", {"--by-location", "1,2,3,4,5,6,7,8", "--format", "csv"}).out, 0);
  ASSERT_EQ(csv.size(), 8u);
  int fractional = 0;
  for (const auto& [key, sums] : places) {
    const auto& row = csv.at(key);
    EXPECT_EQ(row.at(2), sums.first) << key;
    EXPECT_EQ(row.at(3), sums.second) << key;
    const int64_t stock = *stocktake::ParseQuantity(sums.first).units - *stocktake::ParseQuantity(sums.second).units;
    EXPECT_EQ(row.at(4), stocktake::FormatQuantity(stock)) << key;
    fractional += row.at(2).find('.') != std::string::npos;
  }
  EXPECT_GT(fractional, 0) << "the sample holds fractions";

  // By goods as JSON: the quantities are numbers.
  const auto goods = Sums(
      "select p.货品编号, (select coalesce(sum(数量), 0) from cl_rkmx where 商品编号 = p.货品编号),"
      " (select coalesce(sum(数量), 0) from kqgl_lyglmx where 商品编号 = p.货品编号)"
      " from kg_hpgl p where p.货品编号 in ('CL0001', 'CL0005')");
  const std::string json = Run("stats", {"--by-goods", "CL0001,CL0005", "--format", "json"}).out;
  for (const auto& [key, sums] : goods) {
    EXPECT_NE(json.find("\"商品编号\": \"" + key + "\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"入库数量\": " + sums.first + ","), std::string::npos) << key << json;
    EXPECT_NE(json.find("\"出库数量\": " + sums.second + ","), std::string::npos) << key << json;
  }

  // By time with opening stock: each column the server's decimal sum.
  const auto moved = Sums(
      "select g, coalesce(sum(i), 0), coalesce(sum(o), 0) from (select 商品编号 g, 数量 i, 0 o from cl_rkmx"
      " where 单据号 in (select 单据号 from cl_rk where 开票日期 between '2024-04-01' and '2024-06-30')"
      " union all select 商品编号, 0, 数量 from kqgl_lyglmx where 单据号 in (select 单据号 from kqgl_lygl"
      " where date_format(领用时间, '%Y-%m-%d') between '2024-04-01' and '2024-06-30')) t group by g");
  const auto before = Sums(
      "select g, coalesce(sum(i), 0), coalesce(sum(o), 0) from (select 商品编号 g, 数量 i, 0 o from cl_rkmx"
      " where 单据号 in (select 单据号 from cl_rk where 开票日期 < '2024-04-01') union all select 商品编号, 0,"
      " 数量 from kqgl_lyglmx where 单据号 in (select 单据号 from kqgl_lygl where date_format(领用时间,"
      " '%Y-%m-%d') < '2024-04-01')) t group by g");
  const auto byTime =
      CsvBy(Run("stats", {"--by-time", "2024-04-01", "2024-06-30", "--with-opening", "--format", "csv"}).out, 1);
  ASSERT_EQ(byTime.size(), moved.size());
  for (const auto& [key, sums] : moved) {
    const auto& row = byTime.at(key);
    const auto b = before.find(key);
    const int64_t opening = b == before.end() ? 0
                                              : *stocktake::ParseQuantity(b->second.first).units -
                                                    *stocktake::ParseQuantity(b->second.second).units;
    const int64_t in = *stocktake::ParseQuantity(sums.first).units, out = *stocktake::ParseQuantity(sums.second).units;
    EXPECT_EQ(row.at(3), stocktake::FormatQuantity(opening)) << key;
    EXPECT_EQ(row.at(4), sums.first) << key;
    EXPECT_EQ(row.at(5), sums.second) << key;
    EXPECT_EQ(row.at(7), stocktake::FormatQuantity(opening + in - out)) << key;
  }

  // Excel: numbers with their decimals.
  const std::string xlsx = dir + "/places.xlsx";
  Run("stats", {"--by-location", "1,2,3,4,5,6,7,8", "--format", "xlsx", "--output", xlsx});
  const std::string cells = testsupport::XlsxCells(xlsx);
  int row = 3;  // under the subject and the titles
  for (const auto& r : db.Query("select s.类别编号 from personmanage_sort s where s.id <= 8 order by s.id")) {
    const std::string in = places.at(r.at(0)).first;
    EXPECT_NE(cells.find("\tC" + std::to_string(row++) + "\tn\t" + in + "\n"), std::string::npos) << in << cells;
  }
  // The totals row holds the exact sums, as the report's statistics row does.
  EXPECT_NE(cells.find("\tC11\tn\t2347.75\n"), std::string::npos) << cells;
  EXPECT_NE(cells.find("\tE11\tn\t1755.75\n"), std::string::npos) << cells;
}

TEST_F(ExactCli, TheReportsQuantitiesAndTotalsAreExactAndRightAligned) {
  const std::string pdf = dir + "/exact.pdf";
  Run("report", {"--by-location", "1,2,3,4,5,6,7,8", "--output", pdf});
  const auto words = testsupport::ReadPdfWords(pdf).words;
  ASSERT_FALSE(words.empty());
  const auto places = Sums(kLocationSums);
  // Each location's 入库数量 on its row, lined up with the others on the
  // decimal point: figures with as many decimals end at one edge, and one
  // with more decimals ends further right.
  std::map<size_t, std::vector<double>> rightEdges;  // by digits after the point
  for (const auto& place : places) {
    // Plain names: Clang before 16 refuses to capture a structured binding.
    const auto& key = place.first;
    const auto& sums = place.second;
    const auto code = std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.text == key; });
    ASSERT_NE(code, words.end()) << key;
    const auto in = std::find_if(words.begin(), words.end(), [&](const auto& w) {
      return w.page == code->page && std::abs(w.yMin - code->yMin) < 1 && w.text == sums.first;
    });
    ASSERT_NE(in, words.end()) << key << " " << sums.first;
    const size_t point = sums.first.find('.');
    rightEdges[point == std::string::npos ? 0 : sums.first.size() - point - 1].push_back(in->xMax);
  }
  double previous = 0;
  for (const auto& [digits, edges] : rightEdges) {
    const auto [lo, hi] = std::minmax_element(edges.begin(), edges.end());
    EXPECT_LT(*hi - *lo, 1.0) << "figures with " << digits << " decimals end at one edge";
    EXPECT_GT(*lo, previous) << digits << " decimals end right of fewer";
    previous = *hi;
  }

  // The statistics row: the exact totals, not rounded.
  const auto totals = db.Query(
      "select sum(数量), (select sum(数量) from kqgl_lyglmx where 货位 in (select 类别编号 from personmanage_sort"
      " where id <= 8)) from cl_rkmx where 货位 in (select 类别编号 from personmanage_sort where id <= 8)");
  const std::string in = Trimmed(totals.at(0).at(0)), out = Trimmed(totals.at(0).at(1));
  const std::string stock =
      stocktake::FormatQuantity(*stocktake::ParseQuantity(in).units - *stocktake::ParseQuantity(out).units);
  const auto label = std::find_if(words.begin(), words.end(), [](const auto& w) { return w.text == "统计"; });
  ASSERT_NE(label, words.end());
  std::vector<std::string> row;
  for (const auto& w : words)
    if (w.page == label->page && std::abs(w.yMin - label->yMin) < 1 && w.xMin > label->xMax) row.push_back(w.text);
  ASSERT_GE(row.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(row.end() - 3, row.end()), (std::vector<std::string>{in, out, stock}));
  EXPECT_NE(in.find('.'), std::string::npos) << "a total with decimals: " << in;
}

class ExactCliOverflow : public stocktake_test::StatisticsFixture {};

TEST_F(ExactCliOverflow, AFigurePastTheRangeIsOneLineAndExit1) {
  AddIncoming("R1", "2007-01-10", {{"BIG", "900000000000000", "L1"}, {"BIG", "900000000000000", "L1"}});
  ASSERT_TRUE(db.Exec("create table kg_hpgl (货品编号 varchar(20), 品名 varchar(20))"));
  const auto run = RunProgram("stocktake",
                              {"stats", "--socket", testsupport::TestServerSocket(), "--user", "root",
                               "--database", db.name(), "--by-time", "2007-01-01", "2007-01-31", "--exact"},
                              {{"STOCKTAKE_PASSWORD", ""}});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_EQ(run.err,
            "stocktake: the quantity in (\"入库数量\") of goods item \"BIG\" is beyond what can be counted "
            "exactly (±922337203685477.5807)\n");
}

}  // namespace
