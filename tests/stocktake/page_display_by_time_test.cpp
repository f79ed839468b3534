// The by-time layout: one goods-name look-up per listed row on the host
// connection of a real server.
#include <gtest/gtest.h>

#include "paging/pager.h"
#include "stocktake/page_display.h"
#include "tests/stocktake/statistics_window_fixture.h"
#include "ui/widgets/list_view.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace {

class ByTimePage : public stocktake_test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ASSERT_TRUE(db.Exec("CREATE TABLE kg_hpgl (货品编号 VARCHAR(20), 品名 VARCHAR(40)) CHARACTER SET gbk"));
  }

  // Row i: goods "G<i>" named "货<i>", dated 2006-01-<i mod 28 + 1>, in i, out 2.
  void FillByTime(int rows, bool withNames = true) {
    std::string insert = "INSERT INTO kg_hpgl VALUES ";
    for (int i = 1; i <= rows; ++i) {
      window().results.byTime.push_back(
          {std::string("G").append(std::to_string(i)), "", std::string("2006-01-").append(std::to_string(i % 28 + 1)), i * stocktake::kQuantityScale, 2 * stocktake::kQuantityScale});
      insert.append(i > 1 ? ",('G" : "('G").append(std::to_string(i)).append("','货").append(std::to_string(i)).append("')");
    }
    if (withNames) {
      ASSERT_TRUE(db.Exec(insert));
    }
  }

  void ShowResult() {
    window().pager.CountRows(window().results.byTime.size());
    window().pager.Start();
    stocktake::ShowCurrentPage(window());
  }
};

TEST_F(ByTimePage, FortyFiveRowsOnThreePagesWithLookedUpNames) {
  OpenWindow();
  FillByTime(45);
  ShowResult();
  EXPECT_EQ(ListTitles(), (std::vector<std::string>{"开票日期\\领用日期", "商品编号", "商品名称", "入库数量",
                                                    "出库数量", "当前库存"}));
  EXPECT_EQ(ListCells().front(), (std::vector<std::string>{"2006-01-2", "G1", "货1", "1", "2", "-1"}));
  Click(kNextPageButton);
  // Page 2: date, number and quantities of one by-time row together.
  EXPECT_EQ(ListCells().front(), (std::vector<std::string>{"2006-01-22", "G21", "货21", "21", "2", "19"}));
  Click(kNextPageButton);
  const auto rows = ListCells();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows.back()[1], "G45");
  EXPECT_EQ(Caption(kRowLabel), "5/45");
}

TEST_F(ByTimePage, GoodsWithoutRecordGetsAnEmptyName) {
  OpenWindow();
  FillByTime(2, false);
  ShowResult();
  const auto rows = ListCells();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][2], "");
}

TEST_F(ByTimePage, FailedLookUpLeavesOnlyThatRowOut) {
  OpenWindow();
  FillByTime(3);
  // One call per look-up: call 2 is the second row's.
  services.Fail(2, testsupport::Fault::kServerGone, false);
  ShowResult();
  const auto rows = ListCells();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][1], "G1");
  EXPECT_EQ(rows[1][1], "G3");
  // The label still counts the collected rows.
  EXPECT_EQ(Caption(kRowLabel), "3/3");
}

TEST_F(ByTimePage, MasterTableWithoutGoodsTableListsNoRows) {
  OpenOn("other", "othermx", "kqgl_lygl", "kqgl_lyglmx");
  FillByTime(3);
  ShowResult();
  EXPECT_EQ(ListTitles().size(), 6u);
  EXPECT_TRUE(ListCells().empty());
  EXPECT_EQ(Caption(kRowLabel), "3/3");
}

}  // namespace
