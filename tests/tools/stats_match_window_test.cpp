// `stocktake stats` on the sample database lists, for every category, the
// rows StocktakeWindow shows across all its pages, in the same order, with
// the window's column titles; its CSV and JSON read back with Python's
// standard csv and json parsers.
#include <gtest/gtest.h>

#include <fstream>

#include "hostkit/state/hostkit_state.h"
#include "statistics/result_columns.h"
#include "stocktake/window_creation.h"
#include "tests/stocktake/statistics_window_fixture.h"
#include "tests/tools/run_program.h"
#include "tools/connection/connection_options.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace stocktake_test {
namespace {

using tools_test::RunProgram;

using tools::SplitAt;

class StatsMatchWindow : public SampleWindowFixture {
 protected:
  void Use(const std::string& tables) {
    const auto t = SplitAt(tables, ',');
    tables_ = tables;
    OpenOn(t[0], t[1], t[2], t[3]);
  }

  // The tool's result (header row first) after reading its CSV and JSON
  // with the standard parsers.
  Cells Tool(std::vector<std::string> selection) {
    std::vector<std::string> args = {"stats", "--socket", testsupport::TestServerSocket(),
                                     "--user", "root", "--database", db.name(),
                                     "--tables", tables_};
    args.insert(args.end(), selection.begin(), selection.end());
    std::string files[2];
    const char* formats[2] = {"csv", "json"};
    for (int f = 0; f < 2; ++f) {
      auto withFormat = args;
      withFormat.insert(withFormat.end(), {"--format", formats[f]});
      const auto run = RunProgram("stocktake", withFormat, {{"STOCKTAKE_PASSWORD", ""}});
      EXPECT_EQ(run.exitCode, 0) << run.err;
      files[f] = "/tmp/" + db.name() + "." + formats[f];
      std::ofstream(files[f], std::ios::binary) << run.out;
    }
    const auto parsed = RunProgram("/usr/bin/env", {"python3", STOCKTAKE_PARSE_RESULT, files[0], files[1]});
    std::remove(files[0].c_str());
    std::remove(files[1].c_str());
    EXPECT_EQ(parsed.exitCode, 0) << parsed.err;
    Cells rows;
    if (parsed.exitCode != 0) return rows;
    for (const auto& row : SplitAt(parsed.out, '\x1e')) rows.push_back(SplitAt(row, '\x1f'));
    return rows;
  }

  // Header and every page of the window.
  Cells Window(const std::vector<std::string>& titles) {
    Cells rows = AllPages();
    rows.insert(rows.begin(), titles);
    return rows;
  }

  std::string tables_;
};

const char kMaterials[] = "cl_rk,cl_rkmx,kqgl_lygl,kqgl_lyglmx";
const char kGoods[] = "kg_rk,kg_rkmx,kg_ck,kg_ckmx";

TEST_F(StatsMatchWindow, ByTime) {
  for (const char* tables : {kMaterials, kGoods}) {
    SCOPED_TRACE(tables);
    Use(tables);
    ChooseCategory(0);
    SetDates(2024, 1, 1, 2024, 6, 30);
    Click(kRunButton);
    const Cells shown = Window(stocktake::TimeColumns().titles);
    ASSERT_GT(shown.size(), 21u) << "more than one page";
    EXPECT_EQ(Tool({"--by-time", "2024-01-01", "2024-06-30"}), shown);
  }
}

TEST_F(StatsMatchWindow, ByLocation) {
  Use(kMaterials);
  // The ids as the location picker gives them, out of order and one twice.
  hostkit::SetAnswer("外部接口_添加人员", "3,1,2,4,5,6,7,8,3");
  ChooseCategory(1);
  Click(kSelectButton);
  Click(kRunButton);
  const Cells shown = Window(stocktake::LocationColumns().titles);
  ASSERT_EQ(shown.size(), 10u);
  EXPECT_EQ(Tool({"--by-location", "3,1,2,4,5,6,7,8,3"}), shown);
}

TEST_F(StatsMatchWindow, ByGoods) {
  const struct {
    const char *tables, *goodsTable, *picker;
    int index;
  } cases[] = {
      {kMaterials, "kg_hpgl", "外部接口_材料选段", 2},
      {kGoods, "kg_hpzl", "外部接口_商品选段", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.goodsTable);
    Use(c.tables);
    std::string answer;
    for (const auto& r : db.Query(std::string("select 货品编号 from ") + c.goodsTable +
                                  " order by 品名 desc"))
      answer += (answer.empty() ? "" : ",") + r[0];
    hostkit::SetAnswer(c.picker, answer);
    ChooseCategory(c.index);
    Click(kSelectButton);
    Click(kRunButton);
    const Cells shown = Window(stocktake::GoodsColumns().titles);
    ASSERT_GT(shown.size(), 41u) << "three pages";
    EXPECT_EQ(Tool({"--by-goods", answer, "--goods-table", c.goodsTable}), shown);
  }
}

}  // namespace
}  // namespace stocktake_test
