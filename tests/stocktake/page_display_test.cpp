// Page display and the page bar in StocktakeWindow: results put straight
// into the window's results, as a statistics run leaves them.
#include <gtest/gtest.h>

#include "hostkit/state/hostkit_state.h"
#include "paging/pager.h"
#include "stocktake/page_display.h"
#include "tests/stocktake/statistics_window_fixture.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_view.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace {

using stocktake_test::WindowFixture;

using stocktake::StockRow;

// Row i (1-based) of a result: key "K<i>", name "N<i>", in i, out 1.
// Whole items as the rows hold them.
int64_t Units(int32_t items) { return int64_t{items} * stocktake::kQuantityScale; }

// Appends to whatever the vector already holds. Because the incoming quantity equals the row
// number and the outgoing one is 1, a row can be checked from its key alone: K21 has 21 in, 1 out
// and 20 in stock.
void Fill(std::vector<StockRow>& rows, size_t count) {
  for (size_t i = 1; i <= count; ++i)
    rows.push_back({std::string("K").append(std::to_string(i)), std::string("N").append(std::to_string(i)), "",
                    Units(static_cast<int32_t>(i)), Units(1)});
}

// What a statistics run ends with: count, start, show page 1.
void ShowResult(stocktake::StocktakeWindow& w, const std::vector<StockRow>& rows) {
  // Only the size of `rows` is used here; the page itself is drawn from the window. Callers
  // therefore fill the vector of the chosen category in the window's results and pass that same
  // vector. The count goes in before Start, and both come before the page is shown.
  w.pager.CountRows(rows.size());
  w.pager.Start();
  stocktake::ShowCurrentPage(w);
}

class PagedLayouts : public WindowFixture, public ::testing::WithParamInterface<int> {};

// 45 rows at 20 a page in the by-location (cl_rk, index 1) and by-goods
// (index 2) layouts; by time needs the name look-up (by_time test).
TEST_P(PagedLayouts, FortyFiveRowsOnThreePages) {
  // The parameter is the category index, and it also picks the vector to fill. With the tables
  // OpenWindow uses, index 1 reads locations and index 2 reads goods, so a mismatch would leave
  // the list empty.
  const int index = GetParam();
  OpenWindow();
  ChooseCategory(index);
  auto& rows = index == 1 ? window().results.locations : window().results.goods;
  Fill(rows, 45);
  ShowResult(window(), rows);

  std::vector<std::string> seen;
  // Collects the keys of the page now shown. Called once per page, it builds up the whole listing,
  // so a row skipped or repeated at a page break shows up in the comparison with `expected`.
  auto takePage = [&] {
    for (const auto& row : ListCells()) {
      seen.push_back(row[0]);
      // Key, second text and quantities all come from one result row.
      const int i = std::stoi(row[0].substr(1));
      EXPECT_EQ(row[1], std::string("N").append(std::to_string(i)));
      EXPECT_EQ(row[2], std::to_string(i));
      EXPECT_EQ(row[4], std::to_string(i - 1));
    }
  };
  takePage();
  // The row label gives the rows on this page over all rows: 45 rows make pages of 20, 20 and 5.
  EXPECT_EQ(Caption(kRowLabel), "20/45");
  EXPECT_EQ(Caption(kPageLabel), "1/3");
  Click(kNextPageButton);
  takePage();
  EXPECT_EQ(Caption(kPageLabel), "2/3");
  Click(kNextPageButton);
  takePage();
  EXPECT_EQ(Caption(kRowLabel), "5/45");
  EXPECT_EQ(Caption(kPageLabel), "3/3");
  EXPECT_FALSE(Control(kNextPageButton).isEnabled());
  std::vector<std::string> expected;
  for (int i = 1; i <= 45; ++i) expected.push_back(std::string("K").append(std::to_string(i)));
  EXPECT_EQ(seen, expected) << "every row on exactly one page, in order";

  // Page p starts at row (p - 1) * 20 + 1, so the last page starts at K41 and the one before it at
  // K21.
  Click(kFirstPageButton);
  EXPECT_EQ(ListCells().front()[0], "K1");
  Click(kLastPageButton);
  EXPECT_EQ(ListCells().front()[0], "K41");
  Click(kPreviousPageButton);
  EXPECT_EQ(ListCells().front()[0], "K21");
  EXPECT_EQ(Caption(kRowLabel), "20/45");
}

INSTANTIATE_TEST_SUITE_P(ByLocationAndByGoods, PagedLayouts, ::testing::Values(1, 2));

TEST_F(WindowFixture, PageBarHandlersSendTheirBreadcrumbsFirst) {
  OpenWindow();
  ChooseCategory(2);
  Fill(window().results.goods, 100);
  // At 20 rows a page this makes five pages. The cases run in order from page 1, to 2, 1, 5 and
  // back to 1, so each click really changes the page.
  ShowResult(window(), window().results.goods);
  struct {
    const char* button;
    const char* code;
  } cases[] = {{kNextPageButton, "1001_053_1001_018"},
               {kPreviousPageButton, "1001_053_1001_019"},
               {kLastPageButton, "1001_053_1001_020"},
               {kFirstPageButton, "1001_053_1001_021"}};
  for (const auto& c : cases) {
    // Clears what opening the window and earlier clicks recorded, so the comparison sees this
    // click's breadcrumbs alone.
    hostkit::Reset();
    Click(c.button);
    // The button's own code comes first; the three after it are the same for all four buttons.
    EXPECT_EQ(Breadcrumbs(),
              (std::vector<std::string>{c.code, "1001_053_1001_010", "1001_053_1001_014", "1001_053_1001_015"}))
        << c.button;
  }
}

TEST_F(WindowFixture, JumpGoesToTheChosenPageAndZeroDoesNothing) {
  OpenWindow();
  ChooseCategory(2);
  auto& jump = Find<ui::ComboBox>(kJumpBox);
  hostkit::Reset();
  // No result has been shown yet. The choice sends its own breadcrumb and goes no further, as the
  // list still has no columns.
  jump.chooseAsUser(0);  // the only item, "0"
  EXPECT_EQ(Breadcrumbs(), std::vector<std::string>{"1001_053_1001_022"});
  EXPECT_EQ(Find<ui::ListView>(kResultList).columnCount(), 0);

  Fill(window().results.goods, 45);
  ShowResult(window(), window().results.goods);
  // The index is 0-based: item 2 reads "3" and leads to page 3, which holds rows 41 to 45.
  jump.chooseAsUser(2);
  EXPECT_EQ(Caption(kPageLabel), "3/3");
  EXPECT_EQ(Caption(kRowLabel), "5/45");
  EXPECT_EQ(ListCells().front()[0], "K41");
  EXPECT_EQ(jump.selectedText(), "3");
}

TEST_F(WindowFixture, EmptyResultShowsOnlyTheColumnHeaders) {
  OpenWindow();
  ChooseCategory(1);
  // Nothing was filled in, so the window's own results are empty as well, in line with the count
  // of 0.
  ShowResult(window(), {});
  EXPECT_EQ(ListTitles(), (std::vector<std::string>{"货位编号", "货位名称", "入库数量", "出库数量", "当前库存"}));
  EXPECT_EQ(Find<ui::ListView>(kResultList).rowCount(), 0);
  EXPECT_EQ(Caption(kRowLabel), "0/0");
  EXPECT_EQ(window().pager.CurrentPage(), 1) << "page 0 is shown as page 1";
  ChooseCategory(2);
  ShowResult(window(), {});
  EXPECT_EQ(ListTitles().front(), "商品编号");
  EXPECT_EQ(Find<ui::ListView>(kResultList).columnWidth(0), 125);
}

TEST_F(WindowFixture, StockIsIncomingMinusOutgoingInPlainDecimal) {
  OpenOn("kg_rk", "kg_rkmx", "kqgl_lygl", "kqgl_lyglmx");
  ChooseCategory(1);  // by goods number for kg_rk
  // Row B needs a stock wider than 32 bits: 2147483647 - (-2147483648) = 4294967295. Rows A and C
  // cover a negative stock and a negative incoming quantity.
  window().results.goods = {{"A", "甲", "", Units(3), Units(7)},
                           {"B", "", "", Units(INT32_MAX), Units(INT32_MIN)},
                           {"C", "丙", "", Units(-5), Units(1000000)}};
  ShowResult(window(), window().results.goods);
  const auto rows = ListCells();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"A", "甲", "3", "7", "-4"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"B", "", "2147483647", "-2147483648", "4294967295"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"C", "丙", "-5", "1000000", "-1000005"}));
}

TEST_F(WindowFixture, ARowWithoutNameOrQuantitiesShowsEmptyAndZeros) {
  OpenWindow();
  ChooseCategory(1);
  // A zero needs no Units, since it is the same at any scale.
  window().results.locations = {{"H1", "一", "", Units(4), 0}, {"H2", "", "", 0, 0}};
  ShowResult(window(), window().results.locations);
  const auto rows = ListCells();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], (std::vector<std::string>{"H2", "", "0", "0", "0"}));
}

TEST_F(WindowFixture, PageSizeBelowOneShowsEveryRowOnOnePage) {
  // Set before the window opens, so that the page size is already in force when the 45 rows are
  // counted.
  hostkit::SetAnswer("外部接口_取配置", "");
  OpenWindow();
  ChooseCategory(2);
  Fill(window().results.goods, 45);
  ShowResult(window(), window().results.goods);
  EXPECT_EQ(ListCells().size(), 45u);
  EXPECT_EQ(Caption(kPageLabel), "1/1");
  EXPECT_EQ(Caption(kRowLabel), "45/45");
}

TEST_F(WindowFixture, ShowCurrentPageEnablesTheStatisticsButton) {
  OpenWindow();
  // Switched off by hand first, otherwise the check would pass even if ShowCurrentPage left the
  // button alone. No result is needed for this.
  Control(kRunButton).setEnabled(false);
  stocktake::ShowCurrentPage(window());
  EXPECT_TRUE(Control(kRunButton).isEnabled());
}

}  // namespace
