// The sample database counted by the statistics branches and by plain SQL
// aggregates written here: the same rows and the same quantities.
//
// The aggregates add the truncated line quantities, SUM(TRUNCATE(数量, 0)).
// That is the module's running sum (truncated after every record) as long
// as no partial sum turns negative with a fractional line, which holds for
// the sample's quantities (fractions only on positive lines).
#include <gtest/gtest.h>

#include <map>

#include "module/module_globals.h"
#include "stocktake/by_time_statistics.h"
#include "stocktake/location_goods_counts.h"
#include "stocktake/selection_pick.h"
#include "tests/stocktake/statistics_fixture.h"

namespace stocktake_test {
namespace {

using Row = std::vector<std::string>;  // key, second text, in, out

class SampleDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(LoadSampleDatabase(db));
    module::Shutdown();
    module::EnsureInitialised();
    ModuleGlobals& g = Globals();
    g.Connection = db.handle();
    g.EmployeeNo = "0001";
    Use("cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx", "领用时间");
  }
  void TearDown() override { module::Shutdown(); }

  void Use(const char* m, const char* d, const char* xm, const char* xd, const char* dateField) {
    ModuleGlobals& g = Globals();
    g.MasterTable = m;
    g.DetailTable = d;
    g.ExtraMasterTable = xm;
    g.ExtraDetailTable = xd;
    g.ExtraDateField = dateField;
  }

  static std::vector<Row> Rows(const std::vector<std::string>& keys,
                               const std::vector<std::string>& seconds,
                               const std::vector<int32_t>& in, const std::vector<int32_t>& out) {
    std::vector<Row> rows;
    for (size_t i = 0; i < keys.size(); ++i)
      rows.push_back({keys[i], seconds[i], std::to_string(in[i]), std::to_string(out[i])});
    return rows;
  }

  testsupport::TestDatabase db;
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

TEST_F(SampleDatabase, ByTimeMatchesTheAggregateForBothTableSets) {
  const struct {
    const char *m, *d, *xm, *xd, *dateField, *from, *to;
  } cases[] = {
      {"cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx", "领用时间", "2024-01-01", "2024-06-30"},
      {"cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx", "领用时间", "2024-03-01", "2024-03-31"},
      {"kg_rk", "kg_rkmx", "kg_ck", "kg_ckmx", "领用日期", "2024-02-01", "2024-04-30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.m) + " " + c.from + ".." + c.to);
    Use(c.m, c.d, c.xm, c.xd, c.dateField);
    Globals().TimeKeys.clear();
    ASSERT_TRUE(stocktake::RunByTimeStatistics(c.from, c.to));
    const ModuleGlobals& g = Globals();
    const auto expected = db.Query(ByTimeAggregate(c.m, c.d, c.xm, c.xd, c.dateField, c.from, c.to));
    // Keys in collection order: incoming documents first, then outgoing.
    std::map<std::string, Row> byKey;
    for (const Row& r : expected) byKey[r[0]] = r;
    ASSERT_EQ(g.TimeKeys.size(), expected.size());
    EXPECT_EQ(Rows(g.TimeKeys, g.TimeDates, g.TimeInQty, g.TimeOutQty).size(), byKey.size());
    for (const Row& r : Rows(g.TimeKeys, g.TimeDates, g.TimeInQty, g.TimeOutQty))
      EXPECT_EQ(r, byKey[r[0]]);
  }
  // The whole half year of materials lists all 48 (45 or more: three pages).
  Use("cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx", "领用时间");
  ASSERT_TRUE(stocktake::RunByTimeStatistics("2024-01-01", "2024-06-30"));
  EXPECT_EQ(Globals().TimeKeys.size(), 48u);
}

TEST_F(SampleDatabase, ByLocationMatchesTheAggregate) {
  EXPECT_EQ(stocktake::LoadPickedLocations("1,2,3,4,5,6,7,8"),
            "一号库,二号库,三号库,原料区,成品区,五金架,备件柜,待检区,");
  stocktake::CountLocations();
  const ModuleGlobals& g = Globals();
  const auto expected = db.Query(
      "select s.类别编号, s.类别名称, "
      "(select coalesce(sum(truncate(数量, 0)), 0) from cl_rkmx where 货位 = s.类别编号), "
      "(select coalesce(sum(truncate(数量, 0)), 0) from kqgl_lyglmx where 货位 = s.类别编号) "
      "from personmanage_sort s order by s.id");
  EXPECT_EQ(Rows(g.LocationNos, g.LocationNames, g.LocationInQty, g.LocationOutQty), expected);
}

TEST_F(SampleDatabase, ByGoodsMatchesTheAggregateForGoodsAndMaterials) {
  const struct {
    const char *m, *d, *xm, *xd, *goodsTable, *prefix;
  } cases[] = {
      {"cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx", "kg_hpgl", "CL"},
      {"kg_rk", "kg_rkmx", "kg_ck", "kg_ckmx", "kg_hpzl", "SP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.goodsTable);
    Use(c.m, c.d, c.xm, c.xd, "领用日期");
    std::string answer;
    for (const auto& r : db.Query(std::string("select 货品编号 from ") + c.goodsTable + " order by 货品编号"))
      answer += r[0] + ",";
    stocktake::LoadPickedGoods(answer, c.goodsTable);
    stocktake::CountGoodsQuantities();
    const ModuleGlobals& g = Globals();
    const auto expected = db.Query(
        std::string("select p.货品编号, p.品名, ") +
        "(select coalesce(sum(truncate(数量, 0)), 0) from " + c.d + " where 商品编号 = p.货品编号), " +
        "(select coalesce(sum(truncate(数量, 0)), 0) from " + c.xd + " where 商品编号 = p.货品编号) " +
        "from " + c.goodsTable + " p order by p.货品编号");
    ASSERT_GE(expected.size(), 45u);
    EXPECT_EQ(Rows(g.GoodsNos, g.GoodsNames, g.GoodsInQty, g.GoodsOutQty), expected);
  }
}

}  // namespace
}  // namespace stocktake_test
