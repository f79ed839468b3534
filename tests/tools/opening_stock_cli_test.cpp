// `stocktake stats --by-time ... --with-opening [--all-goods]` on the sample
// database: one period's closing stock is the next one's opening stock, the
// opening stock is what the server sums over the earlier documents, and the
// workbook holds the same cells, quantities as numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "tests/tools/csv_rows.h"
#include "tests/tools/cli_fixture.h"
#include "tests/tools/run_program.h"

namespace {

using tools_test::RunProgram;

class OpeningStock : public tools_test::CliTest {
 protected:
  // stats over FROM..TO with opening stock and `more` arguments.
  tools_test::ProgramRun Stats(const std::string& from, const std::string& to, bool allGoods,
                               std::vector<std::string> more) {
    std::vector<std::string> args = {"stats", "--by-time", from, to, "--with-opening"};
    if (allGoods) args.push_back("--all-goods");
    args.insert(args.end(), more.begin(), more.end());
    return Run(args);
  }

  // Rows of a by-time CSV keyed by goods number: the cells by title.
  std::map<std::string, tools_test::CellsByTitle> ByTime(const std::string& from, const std::string& to,
                                                          bool allGoods) {
    const auto run = Stats(from, to, allGoods, {"--format", "csv"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> titles;
    const auto rows = tools_test::CsvRowsByKey(run.out, 1, titles);
    EXPECT_EQ(titles, (std::vector<std::string>{"开票日期\\领用日期", "商品编号", "商品名称", "期初数量",
                                                "入库数量", "出库数量", "当前库存", "期末数量"}));
    return rows;
  }
};

TEST_F(OpeningStock, ClosingOfOnePeriodIsTheOpeningOfTheNext) {
  for (const auto& [last, first] : {std::pair("2024-02-14", "2024-02-15"), {"2024-03-31", "2024-04-01"},
                                    {"2024-05-19", "2024-05-20"}}) {
    const auto before = ByTime("2024-01-01", last, true);
    const auto after = ByTime(first, "2024-06-30", true);
    int checked = 0;
    for (const auto& [goods, row] : before) {
      // Opening + in - out, row by row.
      EXPECT_EQ(std::stol(row.at("期末数量")),
                std::stol(row.at("期初数量")) + std::stol(row.at("入库数量")) - std::stol(row.at("出库数量")))
          << goods;
      EXPECT_EQ(row.at("期初数量"), "0") << goods << ": nothing before the first document";
      const auto next = after.find(goods);
      const std::string opening = next == after.end() ? "0" : next->second.at("期初数量");
      EXPECT_EQ(row.at("期末数量"), opening) << goods << " across " << last;
      ++checked;
    }
    EXPECT_GT(checked, 20) << last;
    // And every opening balance of the later period was a closing one.
    for (const auto& [goods, row] : after)
      if (row.at("期初数量") != "0") {
        EXPECT_TRUE(before.count(goods)) << goods << " across " << last;
      }

    // The server's own sum of the earlier lines, each truncated.
    const auto sums = db.Query(std::string(
        "select coalesce(sum(q), 0) from (select 商品编号 g, truncate(数量, 0) q from cl_rkmx where 单据号 in"
        " (select 单据号 from cl_rk where 开票日期 < '") + first + "') union all select 商品编号,"
        " -truncate(数量, 0) from kqgl_lyglmx where 单据号 in (select 单据号 from kqgl_lygl where"
        " date_format(领用时间, '%Y-%m-%d') < '" + first + "')) t where g <> ''");
    long total = 0;
    for (const auto& [goods, row] : after) total += std::stol(row.at("期初数量"));
    EXPECT_EQ(std::to_string(total), sums.at(0).at(0)) << first;
  }
}

TEST_F(OpeningStock, UnmovedGoodsOnlyWithAllGoods) {
  const auto moved = ByTime("2024-06-01", "2024-06-30", false);
  const auto all = ByTime("2024-06-01", "2024-06-30", true);
  ASSERT_GT(all.size(), moved.size());
  for (const auto& [goods, row] : all) {
    if (moved.count(goods)) {
      EXPECT_EQ(row, moved.at(goods)) << goods;
      continue;
    }
    EXPECT_EQ(row.at("开票日期\\领用日期"), "") << goods;
    EXPECT_EQ(row.at("入库数量"), "0") << goods;
    EXPECT_NE(row.at("期初数量"), "0") << goods;
    EXPECT_EQ(row.at("期末数量"), row.at("期初数量")) << goods;
  }
}

// The workbook of a period with its unmoved goods: every cell of the CSV in
// its place, the five quantity columns as numbers, the texts as text.
TEST_F(OpeningStock, WorkbookHasOpeningAndClosingAsNumbers) {
  const std::string dir = ::testing::TempDir() + "opening-xlsx-" + db.name();
  std::filesystem::create_directories(dir);
  const std::string book = dir + "/期初.xlsx";
  const auto written = Stats("2024-04-01", "2024-06-30", true, {"--format", "xlsx", "--output", book});
  ASSERT_EQ(written.exitCode, 0) << written.err;
  const auto read = RunProgram("/usr/bin/env", {"python3", STOCKTAKE_XLSX_CELLS, book});
  ASSERT_EQ(read.exitCode, 0) << read.err;
  std::map<std::string, std::pair<std::string, std::string>> cells;  // ref -> type, value
  std::istringstream lines(read.out);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> parts;
    std::istringstream fields(line);
    for (std::string f; std::getline(fields, f, '\t');) parts.push_back(f);
    if (parts.size() == 4) cells[parts[1]] = {parts[2], parts[3]};
  }

  const auto csv = Stats("2024-04-01", "2024-06-30", true, {"--format", "csv"});
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  std::vector<std::string> titles;
  int row = 1, numbers = 0;
  std::map<std::string, int64_t> sums;  // by title
  for (const auto& texts : tools_test::CsvRows(csv.out)) {
    if (titles.empty()) titles = texts;
    for (size_t c = 0; c < texts.size(); ++c) {
      // The workbook's first row says what the rows are of.
      const std::string ref = std::string(1, static_cast<char>('A' + c)).append(std::to_string(row + 1));
      if (texts[c].empty()) {
        EXPECT_EQ(cells.count(ref), 0u) << ref;
        continue;
      }
      const bool quantity = row > 1 && (titles[c] == "期初数量" || titles[c] == "入库数量" ||
                                        titles[c] == "出库数量" || titles[c] == "当前库存" ||
                                        titles[c] == "期末数量");
      EXPECT_EQ(cells[ref], std::make_pair(std::string(quantity ? "n" : "s"), texts[c])) << ref;
      numbers += quantity;
      if (quantity) sums[titles[c]] += std::stoll(texts[c]);
    }
    ++row;
  }
  EXPECT_EQ(titles.size(), 8u);
  EXPECT_GT(row, 40) << "the period and its unmoved goods";
  EXPECT_EQ(numbers, 5 * (row - 2));
  EXPECT_EQ(cells["A1"], std::make_pair(std::string("s"), std::string("按时间类别显示　从 2024-04-01 至 2024-06-30")));
  // The totals under the rows: opening and closing stock summed as well.
  const std::string totals = std::to_string(row + 1);
  EXPECT_EQ(cells["A" + totals].second, "合计 " + std::to_string(row - 2) + " 行");
  EXPECT_EQ(cells.count("B" + totals), 0u);
  EXPECT_EQ(cells["D" + totals], std::make_pair(std::string("n"), std::to_string(sums["期初数量"])));
  EXPECT_EQ(cells["H" + totals], std::make_pair(std::string("n"), std::to_string(sums["期末数量"])));
  std::filesystem::remove_all(dir);
}

}  // namespace
