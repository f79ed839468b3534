// The fast engine against the statement-by-statement branches on generated
// host tables, row by row: the same keys in the same order, the same dates,
// the same quantities, in all three categories. Also where the batched form
// must hand over to the statement-by-statement branch (columns of different
// collations, a failing statement, totals near the 32-bit end), and a
// cancelled run, which leaves the arrays as they were.
#include <gtest/gtest.h>

#include <memory>

#include "bench/host_table_generator.h"
#include "bench/module_tables.h"
#include "hostkit/state/hostkit_state.h"
#include "module/module_globals.h"
#include "stocktake/by_time_statistics.h"
#include "stocktake/fast_statistics.h"
#include "stocktake/location_goods_counts.h"
#include "tests/support/test_database.h"

namespace {

using stocktake::FastRunOutcome;

struct ByTime {
  bool rows = false;
  std::vector<std::string> keys, dates;
  std::vector<int32_t> in, out;
};

struct Counts {
  std::vector<int32_t> in, out;
};

void ClearByTime() {
  ModuleGlobals& g = Globals();
  g.TimeKeys.clear();
  g.TimeDates.clear();
  g.TimeInQty.clear();
  g.TimeOutQty.clear();
}

ByTime Reference(const std::string& from, const std::string& to) {
  ClearByTime();
  const bool rows = stocktake::RunByTimeStatistics(from, to);
  const ModuleGlobals& g = Globals();
  return {rows, g.TimeKeys, g.TimeDates, g.TimeInQty, g.TimeOutQty};
}

ByTime Fast(const std::string& from, const std::string& to) {
  ClearByTime();
  const bool rows = stocktake::FastByTimeStatistics(from, to) == FastRunOutcome::kRows;
  const ModuleGlobals& g = Globals();
  return {rows, g.TimeKeys, g.TimeDates, g.TimeInQty, g.TimeOutQty};
}

// Row by row, so that a failure names the first row that differs.
void ExpectSameRows(const ByTime& expected, const ByTime& actual, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(expected.rows, actual.rows);
  ASSERT_EQ(expected.keys.size(), actual.keys.size());
  ASSERT_EQ(actual.keys.size(), actual.dates.size());
  ASSERT_EQ(actual.keys.size(), actual.in.size());
  ASSERT_EQ(actual.keys.size(), actual.out.size());
  for (size_t i = 0; i < expected.keys.size(); ++i) {
    ASSERT_EQ(expected.keys[i], actual.keys[i]) << "row " << i + 1;
    ASSERT_EQ(expected.dates[i], actual.dates[i]) << "row " << i + 1 << " " << expected.keys[i];
    ASSERT_EQ(expected.in[i], actual.in[i]) << "row " << i + 1 << " " << expected.keys[i];
    ASSERT_EQ(expected.out[i], actual.out[i]) << "row " << i + 1 << " " << expected.keys[i];
  }
}

Counts ReferenceLocations() {
  stocktake::CountLocations();
  return {Globals().LocationInQty, Globals().LocationOutQty};
}

Counts FastLocations() {
  Globals().LocationInQty.clear();
  Globals().LocationOutQty.clear();
  EXPECT_EQ(stocktake::FastCountLocations(), FastRunOutcome::kRows);
  return {Globals().LocationInQty, Globals().LocationOutQty};
}

Counts ReferenceGoods() {
  ModuleGlobals& g = Globals();
  g.GoodsInQty.assign(g.GoodsNos.size(), 0);
  g.GoodsOutQty.assign(g.GoodsNos.size(), 0);
  stocktake::CountGoodsQuantities();
  return {g.GoodsInQty, g.GoodsOutQty};
}

Counts FastGoods() {
  ModuleGlobals& g = Globals();
  g.GoodsInQty.assign(g.GoodsNos.size(), 0);
  g.GoodsOutQty.assign(g.GoodsNos.size(), 0);
  EXPECT_EQ(stocktake::FastCountGoodsQuantities(), FastRunOutcome::kRows);
  return {g.GoodsInQty, g.GoodsOutQty};
}

void ExpectSameCounts(const Counts& expected, const Counts& actual, const std::vector<std::string>& keys) {
  ASSERT_EQ(expected.in.size(), keys.size());
  ASSERT_EQ(actual.in.size(), keys.size());
  ASSERT_EQ(actual.out.size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(expected.in[i], actual.in[i]) << "row " << i + 1 << " " << keys[i];
    EXPECT_EQ(expected.out[i], actual.out[i]) << "row " << i + 1 << " " << keys[i];
  }
}

size_t HostStatementCount() { return hostkit::CallsOf("外部接口_执行语句").size(); }

class FastStatistics : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.ok());
    module::Shutdown();
    module::EnsureInitialised();
    hostkit::Reset();
    Globals().Connection = db.handle();
    Globals().EmployeeNo = "0001";
  }
  void TearDown() override {
    hostkit::SetAnswer("外部接口_执行语句.fail", std::nullopt);
    module::Shutdown();
  }

  void Load(const bench::DataShape& shape) {
    std::string error;
    ASSERT_TRUE(bench::LoadHostTables(db.mysql(), shape, &error)) << error;
  }

  // The picks a user makes: locations with one in lower case (and each
  // twice beyond 50), goods with one twice and one in lower case.
  void Pick(const bench::DataShape& shape, const bench::TableSet& set, int locations = 50,
            int goods = 500) {
    ModuleGlobals& g = Globals();
    g.LocationNos = bench::PickLocations(shape, locations);
    g.LocationNames.assign(g.LocationNos.size(), "");
    g.GoodsNos = bench::PickGoods(shape, set, goods);
    g.GoodsNames.assign(g.GoodsNos.size(), "");
  }

  void ExpectAllCategoriesSame(const bench::DataShape& shape, const bench::TableSet& set) {
    bench::UseTables(set);
    Pick(shape, set);
    const struct {
      const char* from;
      const char* to;
    } ranges[] = {
        {"2024-01-01", "2024-12-31"},  // the year, with December 2023 left out
        {"2024-03-01", "2024-03-31"},
        {"2024-12-31", "2024-12-31"},  // the last day: date-times after midnight
        {"2023-01-01", "2025-12-31"},
        {"2024-06-01", "2024-05-01"},  // start after end: nothing
    };
    for (const auto& r : ranges)
      ExpectSameRows(Reference(r.from, r.to), Fast(r.from, r.to),
                     set.master + " " + r.from + ".." + r.to);
    // A few picked values go as a list, many as a derived table.
    for (const auto [locations, goods] : {std::pair{50, 500}, std::pair{100, 10}}) {
      Pick(shape, set, locations, goods);
      SCOPED_TRACE(set.master + " " + std::to_string(locations) + " locations, " +
                   std::to_string(goods) + " goods");
      ExpectSameCounts(ReferenceLocations(), FastLocations(), Globals().LocationNos);
      ExpectSameCounts(ReferenceGoods(), FastGoods(), Globals().GoodsNos);
    }
    // And it got there by the batched statements: the host ran the two
    // period statements and the outgoing lines, not one per document.
    hostkit::Reset();
    Fast("2024-01-01", "2024-12-31");
    EXPECT_EQ(HostStatementCount(), 3u) << set.master;
  }

  testsupport::TestDatabase db;
};

TEST_F(FastStatistics, GeneratedHostTablesGiveTheSameRowsInAllCategories) {
  bench::DataShape shape;
  shape.detailLines = 10000;
  Load(shape);
  ExpectAllCategoriesSame(shape, bench::MaterialTables());
  ExpectAllCategoriesSame(shape, bench::GoodsTables());
}

TEST_F(FastStatistics, TablesWithoutKeysTextQuantitiesAndTwinDocumentsGiveTheSameRows) {
  bench::DataShape shape;
  shape.detailLines = 3000;
  shape.schema = bench::Schema::kBare;
  shape.seed = 7;
  Load(shape);
  // A document number twice (other date), its lower-case twin, a header
  // without number and lines without number or goods number.
  ASSERT_TRUE(db.Exec("insert into cl_rk (单据号, 开票日期) values ('RK0000009', '2024-02-20'), "
                      "('rk0000011', '2024-01-02'), (NULL, '2024-04-04')"));
  ASSERT_TRUE(db.Exec("insert into cl_rkmx (单据号, 商品编号, 数量, 货位) values "
                      "('', 'NOHEADER', '4', 'HW001'), (NULL, 'NULLDOC', '5', 'HW001'), "
                      "('RK0000009', NULL, '6', NULL), ('RK0000011 ', 'TWIN', '2.9', 'hw001'), "
                      "('rk0000011', 'TWIN', '2.9', 'HW001 ')"));
  ASSERT_TRUE(db.Exec("insert into kqgl_lygl (单据号, 领用时间) values ('LY0000003', '2024-12-31 23:59:59')"));
  ExpectAllCategoriesSame(shape, bench::MaterialTables());
  ExpectAllCategoriesSame(shape, bench::GoodsTables());
}

TEST_F(FastStatistics, WhatTheBatchedFormCannotPromiseRunsStatementByStatement) {
  bench::DataShape shape;
  shape.detailLines = 3000;
  Load(shape);
  bench::UseTables(bench::MaterialTables());
  const char* from = "2024-01-01";
  const char* to = "2024-12-31";

  // Document numbers compared case-sensitively in the lines only: joining
  // the two columns would not compare what `单据号 = value` compares.
  ASSERT_TRUE(db.Exec("alter table cl_rkmx modify 单据号 varchar(20) collate gbk_bin not null"));
  ExpectSameRows(Reference(from, to), Fast(from, to), "gbk_bin lines");
  ASSERT_TRUE(db.Exec("alter table cl_rkmx modify 单据号 varchar(20) collate gbk_chinese_ci not null"));

  // The host fails every statement on the outgoing lines.
  hostkit::SetAnswer("外部接口_执行语句.fail", "kqgl_lyglmx");
  ExpectSameRows(Reference(from, to), Fast(from, to), "outgoing lines failing on the host channel");
  Pick(shape, bench::MaterialTables());
  ExpectSameCounts(ReferenceLocations(), FastLocations(), Globals().LocationNos);
  hostkit::SetAnswer("外部接口_执行语句.fail", std::nullopt);

  // Totals that could pass the 32-bit end, where the order of the
  // saturating additions decides the result.
  ASSERT_TRUE(db.Exec("insert into cl_rk (单据号, 开票日期) values ('BIG1', '2024-06-01'), "
                      "('BIG2', '2024-06-02'), ('BIG3', '2024-06-03')"));
  ASSERT_TRUE(db.Exec("insert into cl_rkmx (单据号, 商品编号, 数量, 货位) values "
                      "('BIG1', 'BIG', 2000000000, 'HW001'), ('BIG2', 'BIG', 2000000000, 'HW001'), "
                      "('BIG3', 'BIG', -2000000000, 'HW001')"));
  const ByTime reference = Reference(from, to);
  ExpectSameRows(reference, Fast(from, to), "near the 32-bit end");
  const auto big = std::find(reference.keys.begin(), reference.keys.end(), "BIG");
  ASSERT_NE(big, reference.keys.end());
  EXPECT_EQ(reference.in[big - reference.keys.begin()], 147483647);  // saturated, then less 2e9
}

TEST_F(FastStatistics, ACancelledRunLeavesTheResultAsItWas) {
  bench::DataShape shape;
  shape.detailLines = 30000;
  Load(shape);
  bench::UseTables(bench::MaterialTables());
  Pick(shape, bench::MaterialTables());
  ModuleGlobals& g = Globals();
  g.TimeKeys = {"OLD"};
  g.TimeDates = {"2000-01-01"};
  g.TimeInQty = {1};
  g.TimeOutQty = {2};
  g.LocationInQty = {7};
  g.LocationOutQty = {8};
  g.GoodsInQty.assign(g.GoodsNos.size(), 3);
  g.GoodsOutQty.assign(g.GoodsNos.size(), 4);

  int reports = 0;
  int64_t lastRecords = -1;
  bool increasing = true;
  stocktake::RunProgress stopSoon{[&](int64_t records) {
    increasing = increasing && records >= lastRecords;
    lastRecords = records;
    return ++reports < 3;
  }};
  EXPECT_EQ(stocktake::FastByTimeStatistics("2024-01-01", "2024-12-31", stopSoon), FastRunOutcome::kCancelled);
  EXPECT_EQ(reports, 3);
  EXPECT_TRUE(increasing);
  EXPECT_EQ(g.TimeKeys, std::vector<std::string>{"OLD"});
  EXPECT_EQ(g.TimeInQty, std::vector<int32_t>{1});
  EXPECT_EQ(g.TimeOutQty, std::vector<int32_t>{2});

  stocktake::RunProgress stopNow{[](int64_t) { return false; }};
  EXPECT_EQ(stocktake::FastCountLocations(stopNow), FastRunOutcome::kCancelled);
  EXPECT_EQ(g.LocationInQty, std::vector<int32_t>{7});
  EXPECT_EQ(stocktake::FastCountGoodsQuantities(stopNow), FastRunOutcome::kCancelled);
  EXPECT_EQ(g.GoodsInQty, std::vector<int32_t>(g.GoodsNos.size(), 3));

  // The connection is fit for the next run: the stopped stream was drained.
  ExpectSameRows(Reference("2024-01-01", "2024-12-31"), Fast("2024-01-01", "2024-12-31"), "after cancel");
}

}  // namespace
