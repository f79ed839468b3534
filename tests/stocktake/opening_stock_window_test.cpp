// 含期初期末 and 含无发生额商品 in StocktakeWindow on the sample database:
// the list's extra columns against the server's own sums, the goods that did
// not move, and the boxes coming back when the window opens again.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "stocktake/opening_stock_choice.h"
#include "stocktake/result_list_tools.h"
#include "tests/stocktake/statistics_window_fixture.h"
#include "tests/support/private_settings_dir.h"
#include "ui/widgets/check_box.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace stocktake_test {
namespace {

class OpeningStockWindow : public SampleWindowFixture {
 protected:
  void SetUp() override {
    SampleWindowFixture::SetUp();
    settings.emplace("stocktake-opening-window-" + db.name());
    dir = settings->path();
    OpenOn("cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx");
  }
  void TearDown() override {
    SampleWindowFixture::TearDown();
    settings.reset();
  }
  ui::CheckBox& Box(const char* name) { return *window().find<ui::CheckBox>(name); }
  // Every row of the list by goods number.
  std::map<std::string, std::vector<std::string>> RowsByGoods() {
    std::map<std::string, std::vector<std::string>> rows;
    for (auto& row : AllPages()) rows[row.at(1)] = row;
    return rows;
  }

  std::optional<testsupport::PrivateSettingsDir> settings;
  std::filesystem::path dir;
};

TEST_F(OpeningStockWindow, OpeningAndClosingColumnsAgreeWithTheServer) {
  EXPECT_FALSE(Box(kWithOpeningBox).isChecked()) << "off the first time";
  EXPECT_FALSE(Box(kAllGoodsBox).isEnabled()) << "only with opening stock";
  EXPECT_TRUE(Box(kWithOpeningBox).isShown());
  SetDates(2024, 4, 1, 2024, 6, 30);
  Click(kRunButton);
  EXPECT_EQ(ListColumns(), 6) << "the by-time list as it was";

  Box(kWithOpeningBox).click();
  EXPECT_TRUE(Box(kAllGoodsBox).isEnabled());
  Click(kRunButton);
  ASSERT_EQ(ListColumns(), 8);
  const auto rows = RowsByGoods();
  ASSERT_GT(rows.size(), 10u);

  // Opening per goods item from the server: incoming minus outgoing before
  // the first day, each line truncated.
  const auto sums = db.Query(
      "select g, sum(q) from (select 商品编号 g, truncate(数量, 0) q from cl_rkmx where 单据号 in"
      " (select 单据号 from cl_rk where 开票日期 < '2024-04-01') union all select 商品编号,"
      " -truncate(数量, 0) from kqgl_lyglmx where 单据号 in (select 单据号 from kqgl_lygl where"
      " date_format(领用时间, '%Y-%m-%d') < '2024-04-01')) t where g <> '' group by g");
  std::map<std::string, long> before;
  for (const auto& s : sums) before[s.at(0)] = std::stol(s.at(1));
  long openingTotal = 0, closingTotal = 0;
  int withBalance = 0;
  for (const auto& [goods, row] : rows) {
    const long opening = std::stol(row.at(3)), in = std::stol(row.at(4)), out = std::stol(row.at(5));
    EXPECT_EQ(opening, before.count(goods) ? before[goods] : 0) << goods;
    EXPECT_EQ(std::stol(row.at(6)), in - out) << goods;
    EXPECT_EQ(std::stol(row.at(7)), opening + in - out) << goods;
    openingTotal += opening;
    closingTotal += std::stol(row.at(7));
    withBalance += opening != 0;
  }
  EXPECT_GT(withBalance, 0) << "the sample has history before April";
  const std::string totals = Caption(kTotalsLabel);
  EXPECT_EQ(totals.find("合计 " + std::to_string(rows.size()) + " 行：期初数量 " + std::to_string(openingTotal) +
                        "，入库数量 "),
            0u)
      << totals;
  EXPECT_NE(totals.find("，期末数量 " + std::to_string(closingTotal)), std::string::npos) << totals;

  // Sorting by 期末数量 sorts numbers, as the other quantities do.
  stocktake::ApplySort(window(), 7, true);
  const Cells sorted = ListCells();
  for (size_t r = 1; r < sorted.size(); ++r)
    EXPECT_GE(std::stol(sorted[r - 1].at(7)), std::stol(sorted[r].at(7))) << r;
  stocktake::ApplySort(window(), -1, false);

  // With the goods that did not move: the same moved rows, and the others
  // with a balance, no date and nothing in or out.
  Box(kAllGoodsBox).click();
  Click(kRunButton);
  const auto all = RowsByGoods();
  ASSERT_GT(all.size(), rows.size());
  for (const auto& [goods, row] : all) {
    if (rows.count(goods)) {
      EXPECT_EQ(row, rows.at(goods)) << goods;
      continue;
    }
    EXPECT_EQ(row.at(0), "") << goods;
    EXPECT_EQ(row.at(4), "0") << goods;
    EXPECT_EQ(row.at(5), "0") << goods;
    EXPECT_NE(row.at(3), "0") << goods;
    EXPECT_EQ(row.at(7), row.at(3)) << goods;
  }
  if (const char* shot = std::getenv("STOCKTAKE_SCREENSHOT"))
    window().widget()->grab().save(QString::fromLocal8Bit(shot));

  // The choices come back; the boxes are by time only.
  ReopenWindow();
  EXPECT_TRUE(Box(kWithOpeningBox).isChecked());
  EXPECT_TRUE(Box(kAllGoodsBox).isChecked());
  EXPECT_TRUE(Box(kAllGoodsBox).isEnabled());
  ChooseCategory(1);
  EXPECT_FALSE(Box(kWithOpeningBox).isShown());
  EXPECT_FALSE(Box(kAllGoodsBox).isShown());
}

}  // namespace
}  // namespace stocktake_test
