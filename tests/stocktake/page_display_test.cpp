// Page display and the page bar in StocktakeWindow: results put straight
// into ModuleGlobals, as a statistics run leaves them.
#include <gtest/gtest.h>

#include "hostkit/state/hostkit_state.h"
#include "module/module_globals.h"
#include "paging/pager.h"
#include "stocktake/page_display.h"
#include "tests/stocktake/window_fixture.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_view.h"

namespace {

using testsupport::StocktakeWindowTest;

// Row i (1-based) of a result: key "K<i>", second text "N<i>", in i, out 1.
void FillLocations(size_t rows) {
  ModuleGlobals& g = Globals();
  for (size_t i = 1; i <= rows; ++i) {
    g.LocationNos.push_back("K" + std::to_string(i));
    g.LocationNames.push_back("N" + std::to_string(i));
    g.LocationInQty.push_back(static_cast<int32_t>(i));
    g.LocationOutQty.push_back(1);
  }
}

void FillGoods(size_t rows) {
  ModuleGlobals& g = Globals();
  for (size_t i = 1; i <= rows; ++i) {
    g.GoodsNos.push_back("K" + std::to_string(i));
    g.GoodsNames.push_back("N" + std::to_string(i));
    g.GoodsInQty.push_back(static_cast<int32_t>(i));
    g.GoodsOutQty.push_back(1);
  }
}

// What a statistics run ends with: count, start, show page 1.
void ShowResult(const std::vector<std::string>& keys) {
  Globals().PagerInstance->CountPages(keys);
  Globals().PagerInstance->Start();
  stocktake::ShowCurrentPage();
}

class PagedLayouts : public StocktakeWindowTest, public ::testing::WithParamInterface<int> {};

// 45 rows at 20 a page in the by-location (cl_rk, index 1) and by-goods
// (index 2) layouts; by time needs the name look-up (by_time test).
TEST_P(PagedLayouts, FortyFiveRowsOnThreePages) {
  const int index = GetParam();
  Open("cl_rk");
  ChooseCategory(index);
  if (index == 1) FillLocations(45);
  else FillGoods(45);
  ShowResult(index == 1 ? Globals().LocationNos : Globals().GoodsNos);

  std::vector<std::string> seen;
  auto takePage = [&] {
    for (const auto& row : ListRows()) {
      seen.push_back(row[0]);
      // Key, second text and quantities all come from one result row.
      const int i = std::stoi(row[0].substr(1));
      EXPECT_EQ(row[1], "N" + std::to_string(i));
      EXPECT_EQ(row[2], std::to_string(i));
      EXPECT_EQ(row[4], std::to_string(i - 1));
    }
  };
  takePage();
  EXPECT_EQ(Caption("标签_行"), "20/45");
  EXPECT_EQ(Caption("标签_页"), "1/3");
  Click("超级按钮_下页");
  takePage();
  EXPECT_EQ(Caption("标签_页"), "2/3");
  Click("超级按钮_下页");
  takePage();
  EXPECT_EQ(Caption("标签_行"), "5/45");
  EXPECT_EQ(Caption("标签_页"), "3/3");
  EXPECT_FALSE(Control("超级按钮_下页").isEnabled());
  std::vector<std::string> expected;
  for (int i = 1; i <= 45; ++i) expected.push_back("K" + std::to_string(i));
  EXPECT_EQ(seen, expected) << "every row on exactly one page, in order";

  Click("超级按钮_首页");
  EXPECT_EQ(ListRows().front()[0], "K1");
  Click("超级按钮_尾页");
  EXPECT_EQ(ListRows().front()[0], "K41");
  Click("超级按钮_上页");
  EXPECT_EQ(ListRows().front()[0], "K21");
  EXPECT_EQ(Caption("标签_行"), "20/45");
}

INSTANTIATE_TEST_SUITE_P(ByLocationAndByGoods, PagedLayouts, ::testing::Values(1, 2));

TEST_F(StocktakeWindowTest, PageBarHandlersSendTheirBreadcrumbsFirst) {
  Open();
  ChooseCategory(2);
  FillGoods(100);
  ShowResult(Globals().GoodsNos);
  struct {
    const char* button;
    const char* code;
  } cases[] = {{"超级按钮_下页", "1001_053_1001_018"},
               {"超级按钮_上页", "1001_053_1001_019"},
               {"超级按钮_尾页", "1001_053_1001_020"},
               {"超级按钮_首页", "1001_053_1001_021"}};
  for (const auto& c : cases) {
    hostkit::Reset();
    Click(c.button);
    EXPECT_EQ(BreadcrumbCodes(),
              (std::vector<std::string>{c.code, "1001_053_1001_010", "1001_053_1001_014", "1001_053_1001_015"}))
        << c.button;
  }
}

TEST_F(StocktakeWindowTest, JumpGoesToTheChosenPageAndZeroDoesNothing) {
  Open();
  ChooseCategory(2);
  auto& jump = Find<ui::ComboBox>("组合框_跳到");
  hostkit::Reset();
  jump.chooseAsUser(0);  // the only item, "0"
  EXPECT_EQ(BreadcrumbCodes(), std::vector<std::string>{"1001_053_1001_022"});
  EXPECT_EQ(Find<ui::ListView>("超级列表框_统计").columnCount(), 0);

  FillGoods(45);
  ShowResult(Globals().GoodsNos);
  jump.chooseAsUser(2);
  EXPECT_EQ(Caption("标签_页"), "3/3");
  EXPECT_EQ(Caption("标签_行"), "5/45");
  EXPECT_EQ(ListRows().front()[0], "K41");
  EXPECT_EQ(jump.selectedText(), "3");
}

TEST_F(StocktakeWindowTest, EmptyResultShowsOnlyTheColumnHeaders) {
  Open("cl_rk");
  ChooseCategory(1);
  ShowResult({});
  EXPECT_EQ(ListTitles(), (std::vector<std::string>{"货位编号", "货位名称", "入库数量", "出库数量", "当前库存"}));
  EXPECT_EQ(Find<ui::ListView>("超级列表框_统计").rowCount(), 0);
  EXPECT_EQ(Caption("标签_行"), "0/0");
  EXPECT_EQ(Globals().CurrentPageNumber, 1) << "page 0 is shown as page 1";
  ChooseCategory(2);
  ShowResult({});
  EXPECT_EQ(ListTitles().front(), "商品编号");
  EXPECT_EQ(Find<ui::ListView>("超级列表框_统计").columnWidth(0), 125);
}

TEST_F(StocktakeWindowTest, StockIsIncomingMinusOutgoingInPlainDecimal) {
  Open("kg_rk");
  ChooseCategory(1);  // by goods number for kg_rk
  ModuleGlobals& g = Globals();
  g.GoodsNos = {"A", "B", "C"};
  g.GoodsNames = {"甲", "", "丙"};
  g.GoodsInQty = {3, INT32_MAX, -5};
  g.GoodsOutQty = {7, INT32_MIN, 1000000};
  ShowResult(g.GoodsNos);
  const auto rows = ListRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"A", "甲", "3", "7", "-4"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"B", "", "2147483647", "-2147483648", "4294967295"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"C", "丙", "-5", "1000000", "-1000005"}));
}

TEST_F(StocktakeWindowTest, ShortParallelArraysDoNotReadPastTheirEnd) {
  Open("cl_rk");
  ChooseCategory(1);
  ModuleGlobals& g = Globals();
  g.LocationNos = {"H1", "H2"};
  g.LocationNames = {"一"};
  g.LocationInQty = {4};
  ShowResult(g.LocationNos);
  const auto rows = ListRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], (std::vector<std::string>{"H2", "", "0", "0", "0"}));
}

TEST_F(StocktakeWindowTest, PageSizeBelowOneShowsEveryRowOnOnePage) {
  hostkit::SetAnswer("外部接口_取配置", "");
  Open("cl_rk");
  ChooseCategory(2);
  FillGoods(45);
  ShowResult(Globals().GoodsNos);
  EXPECT_EQ(ListRows().size(), 45u);
  EXPECT_EQ(Caption("标签_页"), "1/1");
  EXPECT_EQ(Caption("标签_行"), "45/45");
}

TEST_F(StocktakeWindowTest, ShowCurrentPageEnablesTheStatisticsButton) {
  Open();
  Control("超级按钮_统计").setEnabled(false);
  stocktake::ShowCurrentPage();
  EXPECT_TRUE(Control("超级按钮_统计").isEnabled());
}

}  // namespace
