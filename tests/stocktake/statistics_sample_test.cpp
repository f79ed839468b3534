// The sample database counted through StocktakeWindow and by plain SQL
// aggregates written here: the same rows and the same quantities, every
// page of the list.
//
// The aggregates add the truncated line quantities, SUM(TRUNCATE(数量, 0)).
// That is the module's running sum (truncated after every record) as long
// as no partial sum turns negative with a fractional line, which holds for
// the sample's quantities (fractions only on positive lines).
#include <gtest/gtest.h>

#include <algorithm>

#include "hostkit/state/hostkit_state.h"
#include "paging/pager.h"
#include "paging/pager.h"
#include "tests/stocktake/statistics_window_fixture.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace stocktake_test {
namespace {

class SampleThroughWindow : public SampleWindowFixture {
 protected:
  // The aggregate's rows (key, second text, in, out) as list rows: the
  // stock column added, and for by time the name looked up and the date
  // first.
  static Cells WithStock(const Cells& rows) {
    Cells out;
    for (const auto& r : rows)
      out.push_back({r[0], r[1], r[2], r[3], std::to_string(std::stoi(r[2]) - std::stoi(r[3]))});
    return out;
  }
};

// Per goods number, byte for byte: the quantities of the range's documents,
// and the date of its first document (documents are numbered in date
// order, so the first one returned is the earliest).
std::string ByTimeAggregate(const std::string& m, const std::string& d, const std::string& xm,
                            const std::string& xd, const std::string& dateField,
                            const std::string& from, const std::string& to) {
  const std::string inLines = "select binary l.商品编号 as g, truncate(l.数量, 0) as q_in, 0 as q_out, "
                              "cast(h.开票日期 as char) as day, 0 as side, h.单据号 as doc from " + m +
                              " h join " + d + " l on l.单据号 = h.单据号 where h.开票日期 >= '" + from +
                              "' and h.开票日期 <= '" + to + "' and l.商品编号 <> ''";
  const std::string outLines = "select binary l.商品编号, 0, truncate(l.数量, 0), left(cast(h." + dateField +
                               " as char), 10), 1, h.单据号 from " + xm + " h join " + xd +
                               " l on l.单据号 = h.单据号 where date_format(h." + dateField +
                               ", '%Y-%m-%d') between '" + from + "' and '" + to + "' and l.商品编号 <> ''";
  return "select cast(g as char), (select day from (" + inLines + " union all " + outLines +
         ") f where f.g = a.g order by side, doc limit 1), sum(q_in), sum(q_out) from (" + inLines +
         " union all " + outLines + ") a group by g order by min(side), min(concat(side, doc))";
}

TEST_F(SampleThroughWindow, ByTimeMatchesTheAggregateForBothTableSets) {
  const struct {
    const char *m, *d, *xm, *xd, *dateField, *goodsTable;
    int from[3], to[3];
  } cases[] = {
      {"cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx", "领用时间", "kg_hpgl", {2024, 1, 1}, {2024, 6, 30}},
      {"cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx", "领用时间", "kg_hpgl", {2024, 3, 1}, {2024, 3, 31}},
      {"kg_rk", "kg_rkmx", "kg_ck", "kg_ckmx", "领用日期", "kg_hpzl", {2024, 2, 1}, {2024, 4, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m);
    OpenOn(c.m, c.d, c.xm, c.xd);
    ChooseCategory(0);
    SetDates(c.from[0], c.from[1], c.from[2], c.to[0], c.to[1], c.to[2]);
    Click(kRunButton);
    char from[16], to[16];
    std::snprintf(from, sizeof from, "%04d-%02d-%02d", c.from[0], c.from[1], c.from[2]);
    std::snprintf(to, sizeof to, "%04d-%02d-%02d", c.to[0], c.to[1], c.to[2]);
    Cells expected;
    for (const auto& r : db.Query(ByTimeAggregate(c.m, c.d, c.xm, c.xd, c.dateField, from, to))) {
      const auto name = db.Query(std::string("select 品名 from ") + c.goodsTable + " where 货品编号 = '" + r[0] + "'");
      expected.push_back({r[1], r[0], name.empty() ? "" : name[0][0], r[2], r[3],
                          std::to_string(std::stoi(r[2]) - std::stoi(r[3]))});
    }
    Cells shown = AllPages();
    // Rows come in collection order; the aggregate's order is its own.
    auto byKey = [](const auto& a, const auto& b) { return a[1] < b[1]; };
    std::sort(shown.begin(), shown.end(), byKey);
    std::sort(expected.begin(), expected.end(), byKey);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(window().pager.TotalRowCount(), static_cast<int>(expected.size()));
    if (&c == &cases[0]) {
      // The half year of materials lists all 48: three pages at 20.
      EXPECT_EQ(shown.size(), 48u);
      EXPECT_EQ(window().pager.PageCount(), 3);
    }
  }
}

TEST_F(SampleThroughWindow, ByLocationMatchesTheAggregate) {
  OpenOn("cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx");
  hostkit::SetAnswer("外部接口_添加人员", "1,2,3,4,5,6,7,8");
  ChooseCategory(1);
  Click(kSelectButton);
  EXPECT_EQ(SelectionText(), "一号库,二号库,三号库,原料区,成品区,五金架,备件柜,待检区");
  Click(kRunButton);
  const auto expected = db.Query(
      "select s.类别编号, s.类别名称, "
      "(select coalesce(sum(truncate(数量, 0)), 0) from cl_rkmx where 货位 = s.类别编号), "
      "(select coalesce(sum(truncate(数量, 0)), 0) from kqgl_lyglmx where 货位 = s.类别编号) "
      "from personmanage_sort s order by s.id");
  EXPECT_EQ(AllPages(), WithStock(expected));
}

TEST_F(SampleThroughWindow, ByGoodsMatchesTheAggregateForGoodsAndMaterials) {
  const struct {
    const char *m, *d, *xm, *xd, *goodsTable, *picker;
    int index;
  } cases[] = {
      {"cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx", "kg_hpgl", "外部接口_材料选段", 2},
      {"kg_rk", "kg_rkmx", "kg_ck", "kg_ckmx", "kg_hpzl", "外部接口_商品选段", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.goodsTable);
    OpenOn(c.m, c.d, c.xm, c.xd);
    std::string answer;
    for (const auto& r : db.Query(std::string("select 货品编号 from ") + c.goodsTable + " order by 货品编号"))
      answer += r[0] + ",";
    hostkit::SetAnswer(c.picker, answer);
    ChooseCategory(c.index);
    Click(kSelectButton);
    Click(kRunButton);
    const auto expected = db.Query(
        std::string("select p.货品编号, p.品名, ") +
        "(select coalesce(sum(truncate(数量, 0)), 0) from " + c.d + " where 商品编号 = p.货品编号), " +
        "(select coalesce(sum(truncate(数量, 0)), 0) from " + c.xd + " where 商品编号 = p.货品编号) " +
        "from " + c.goodsTable + " p order by p.货品编号");
    ASSERT_GE(expected.size(), 45u);
    EXPECT_EQ(AllPages(), WithStock(expected));
  }
}

}  // namespace
}  // namespace stocktake_test
