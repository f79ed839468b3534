// The batched engine against the statement-by-statement branches on generated
// host tables, row by row: the same keys in the same order, the same dates,
// the same quantities, in all three categories. Also where the batched form
// must hand over to the statement-by-statement branch (columns of different
// collations, a failing statement, totals near the 32-bit end), and a
// cancelled run, which gives no result.
#include <gtest/gtest.h>

#include <memory>

#include "bench/host_table_generator.h"
#include "bench/module_tables.h"
#include "host/host_services.h"
#include "hostkit/state/hostkit_state.h"
#include "statistics/by_time_statistics.h"
#include "statistics/batched_statistics.h"
#include "statistics/goods_name_lookup.h"
#include "statistics/location_goods_counts.h"
#include "statistics/opening_stock.h"
#include "statistics/result_row_cells.h"
#include "statistics/statistic_category.h"
#include "statistics/stock_quantity.h"
#include "tests/support/test_database.h"
#include "tests/support/test_run_services.h"

namespace {

struct ByTime {
  bool rows = false;
  std::vector<std::string> keys, dates;
  std::vector<int32_t> in, out;
};

struct Counts {
  std::vector<int32_t> in, out;
};

ByTime Of(const stocktake::StockRows& result) {
  ByTime t;
  t.rows = !result.rows.empty();
  for (const auto& r : result.rows) {
    t.keys.push_back(r.key);
    t.dates.push_back(r.date);
    // Whole items: the rows hold units.
    t.in.push_back(static_cast<int32_t>(r.in / stocktake::kQuantityScale));
    t.out.push_back(static_cast<int32_t>(r.out / stocktake::kQuantityScale));
  }
  return t;
}

Counts CountsOf(const std::vector<stocktake::StockRow>& rows) {
  Counts c;
  for (const auto& r : rows) {
    c.in.push_back(static_cast<int32_t>(r.in / stocktake::kQuantityScale));
    c.out.push_back(static_cast<int32_t>(r.out / stocktake::kQuantityScale));
  }
  return c;
}

std::vector<stocktake::StockRow> Picked(const std::vector<std::string>& keys) {
  std::vector<stocktake::StockRow> rows;
  for (const auto& k : keys) rows.push_back({k, "", "", 0, 0});
  return rows;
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

class BatchedStatistics : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.ok());
    hostkit::Reset();
    host::SetBreadcrumbEmployee("0001");
    UseTables(bench::MaterialTables());
  }
  void TearDown() override { hostkit::SetAnswer("外部接口_执行语句.fail", std::nullopt); }

  void UseTables(const bench::TableSet& set) { context = bench::ContextFor(set, services); }

  ByTime Reference(const std::string& from, const std::string& to) {
    return Of(stocktake::ByTimeStatementByStatement(context, {from, to}));
  }
  ByTime Batched(const std::string& from, const std::string& to) {
    auto result = stocktake::RunByTime(context, {from, to});
    EXPECT_TRUE(result.ok());
    return result ? Of(*result) : ByTime{};
  }
  // The picked keys counted statement by statement, and batched.
  using CountByStatements = void (*)(const stocktake::Context&, std::vector<stocktake::StockRow>&,
                                     stocktake::StatementLog&);
  using CountBatched = platform::Result<stocktake::StockRows> (*)(const stocktake::Context&,
                                                                  const std::vector<stocktake::StockRow>&);
  Counts Reference(const std::vector<std::string>& keys, CountByStatements count) {
    auto rows = Picked(keys);
    stocktake::StatementLog log;
    count(context, rows, log);
    return CountsOf(rows);
  }
  Counts Batched(const std::vector<std::string>& keys, CountBatched count) {
    auto result = count(context, Picked(keys));
    EXPECT_TRUE(result.ok());
    return result ? CountsOf(result->rows) : Counts{};
  }
  Counts ReferenceLocations() { return Reference(locations, &stocktake::CountLocationsStatementByStatement); }
  Counts BatchedLocations() { return Batched(locations, &stocktake::CountLocations); }
  Counts ReferenceGoods() { return Reference(goods, &stocktake::CountGoodsStatementByStatement); }
  Counts BatchedGoods() { return Batched(goods, &stocktake::CountGoods); }

  void Load(const bench::DataShape& shape) {
    const platform::Status loaded = bench::LoadHostTables(db.mysql(), shape);
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  }

  // The picks a user makes: locations with one in lower case (and each
  // twice beyond 50), goods with one twice and one in lower case.
  void Pick(const bench::DataShape& shape, const bench::TableSet& set, int locations = 50,
            int goods = 500) {
    this->locations = bench::PickLocations(locations);
    this->goods = bench::PickGoods(shape, set, goods);
  }

  void ExpectAllCategoriesSame(const bench::DataShape& shape, const bench::TableSet& set) {
    UseTables(set);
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
      ExpectSameRows(Reference(r.from, r.to), Batched(r.from, r.to),
                     set.master + " " + r.from + ".." + r.to);
    // A few picked values go as a list, many as a derived table.
    for (const auto& [locations, goods] : {std::pair{50, 500}, std::pair{100, 10}}) {
      Pick(shape, set, locations, goods);
      SCOPED_TRACE(set.master + " " + std::to_string(locations) + " locations, " +
                   std::to_string(goods) + " goods");
      ExpectSameCounts(ReferenceLocations(), BatchedLocations(), this->locations);
      ExpectSameCounts(ReferenceGoods(), BatchedGoods(), this->goods);
    }
    // And it got there by the batched statements: the host ran the two
    // period statements and the outgoing lines, not one per document.
    hostkit::Reset();
    Batched("2024-01-01", "2024-12-31");
    EXPECT_EQ(HostStatementCount(), 3u) << set.master;
  }

  testsupport::TestDatabase db;
  testsupport::TestRunServices services{db.handle()};
  stocktake::Context context;
  std::vector<std::string> locations, goods;  // the pick
};

TEST_F(BatchedStatistics, GeneratedHostTablesGiveTheSameRowsInAllCategories) {
  bench::DataShape shape;
  shape.detailLines = 10000;
  Load(shape);
  ExpectAllCategoriesSame(shape, bench::MaterialTables());
  ExpectAllCategoriesSame(shape, bench::GoodsTables());
}

TEST_F(BatchedStatistics, TablesWithoutKeysTextQuantitiesAndTwinDocumentsGiveTheSameRows) {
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

// The opening stock reads the earlier documents' lines by every plan: by the
// lines' key (a short history), every line matched by its number's key as
// the server compares, and, where the two tables' numbers compare under
// different rules, against a table of the earlier numbers in ranges that fit
// the server's room for in-memory tables (made small here, so a long history
// needs several): the same figures, also for twin and repeated numbers.
TEST_F(BatchedStatistics, EveryPlanOfTheOpeningStockGivesTheSameFigures) {
  bench::DataShape shape;
  shape.detailLines = 12000;  // a long history needs several ranges of the fewest numbers
  shape.schema = bench::Schema::kBare;
  Load(shape);
  ASSERT_TRUE(db.Exec("insert into cl_rk (单据号, 开票日期) values ('RK0000009', '2023-02-20'), "
                      "('rk0000011', '2023-01-02'), (NULL, '2023-04-04'), ('', '2023-05-05')"));
  ASSERT_TRUE(db.Exec("insert into cl_rkmx (单据号, 商品编号, 数量, 货位) values "
                      "('', 'NOHEADER', '4', 'HW001'), (NULL, 'NULLDOC', '5', 'HW001'), "
                      "('RK0000011 ', 'TWIN', '2.9', 'hw001'), ('rk0000011', 'TWIN', '2.9', 'HW001 ')"));
  UseTables(bench::MaterialTables());
  const stocktake::DateRange periods[] = {{"2024-01-01", "2024-12-31"}, {"2024-11-01", "2024-11-30"}};
  std::vector<stocktake::StockByGoods> reference;
  for (const auto& period : periods) {
    const auto opening = stocktake::OpeningStock(context, period);
    ASSERT_TRUE(opening.ok());
    ASSERT_FALSE(opening->empty());
    reference.push_back(*opening);
  }
  // Twins count once each, a line numbered '' belongs to the document
  // numbered '', a line without number to none.
  EXPECT_EQ(stocktake::OpeningOf(reference[0], "TWIN"), 4 * stocktake::kQuantityScale);
  EXPECT_EQ(stocktake::OpeningOf(reference[0], "NOHEADER"), 4 * stocktake::kQuantityScale);
  EXPECT_EQ(stocktake::OpeningOf(reference[0], "NULLDOC"), 0);
  const auto expectReference = [&](const std::string& tables) {
    for (size_t i = 0; i < std::size(periods); ++i) {
      const auto opening = stocktake::OpeningStock(context, periods[i]);
      ASSERT_TRUE(opening.ok()) << tables;
      EXPECT_EQ(*opening, reference[i]) << tables << ", from " << periods[i].from;
    }
  };
  ASSERT_TRUE(db.Exec("set session tmp_table_size=16384, max_heap_table_size=16384"));
  expectReference("no keys");
  ASSERT_TRUE(db.Exec("alter table cl_rkmx modify 单据号 varchar(20) character set utf8mb4 collate utf8mb4_general_ci"));
  ASSERT_TRUE(db.Exec("alter table kqgl_lyglmx modify 单据号 varchar(20) character set utf8mb4 collate utf8mb4_general_ci"));
  expectReference("the lines' numbers in another character set");
  ASSERT_TRUE(db.Exec("alter table cl_rkmx modify 单据号 varchar(20) character set gbk collate gbk_chinese_ci"));
  ASSERT_TRUE(db.Exec("alter table kqgl_lyglmx modify 单据号 varchar(20) character set gbk collate gbk_chinese_ci"));
  ASSERT_TRUE(db.Exec("alter table cl_rkmx add key (单据号)"));
  ASSERT_TRUE(db.Exec("alter table kqgl_lyglmx add key (单据号)"));
  expectReference("keys on the lines");
}

// The lines of the period's documents read by every plan: a month by the
// lines' key, a year with each line's document found by the master's key,
// and without that key in ranges of document numbers (the server's room for
// in-memory tables made small, so a year's documents need several). The
// same rows on tables with and without keys on the lines.
TEST_F(BatchedStatistics, EveryPlanOfTheLinesGivesTheSameRows) {
  for (const bench::Schema schema : {bench::Schema::kHost, bench::Schema::kIndexFree}) {
    bench::DataShape shape;
    shape.detailLines = 8000;
    shape.schema = schema;
    Load(shape);
    ASSERT_TRUE(db.Exec("set session tmp_table_size=16384, max_heap_table_size=16384"));
    UseTables(bench::MaterialTables());
    const std::string keys = schema == bench::Schema::kHost ? "keys on the lines" : "no keys on the lines";
    for (const bool masterKeys : {true, false}) {
      if (!masterKeys) {
        ASSERT_TRUE(db.Exec("alter table cl_rk drop primary key"));
        ASSERT_TRUE(db.Exec("alter table kqgl_lygl drop primary key"));
      }
      for (const auto& [from, to] : {std::pair{"2024-01-01", "2024-12-31"}, std::pair{"2024-03-01", "2024-03-31"}})
        ExpectSameRows(Reference(from, to), Batched(from, to),
                       keys + (masterKeys ? ", keyed masters " : ", masters without key ") + from + ".." + to);
    }
    // Several ranges of outgoing lines went to the host, each one statement.
    hostkit::Reset();
    Batched("2024-01-01", "2024-12-31");
    EXPECT_GT(HostStatementCount(), 3u) << keys;
    ASSERT_TRUE(db.Exec("set session tmp_table_size=default, max_heap_table_size=default"));
  }
}

// The front end lists every by-time row and looks the names up in batches:
// each row gets the name its own look-up gives, also for goods numbers in
// another case or with a trailing blank, numbers without a record, and
// numbers with several records (the first one counts).
TEST_F(BatchedStatistics, BatchedNameLookUpsGiveEachRowItsOwnName) {
  bench::DataShape shape;
  shape.detailLines = 40000;
  Load(shape);
  UseTables(bench::MaterialTables());
  const stocktake::CategoryRule rule = stocktake::CategoryFor(0, context.masterTable);
  const auto byTime = stocktake::RunByTime(context, {"2023-01-01", "2025-12-31"});
  ASSERT_TRUE(byTime.ok());
  const auto expectSameCells = [&](const std::string& what) {
    stocktake::StatementLog perRowLog, batchedLog;
    const auto& rows = byTime->rows;
    const auto perRow = stocktake::ResultRowCells(
        rule, rows, 0, SIZE_MAX,
        stocktake::LookUpListedNames(context, rule, rows, 0, SIZE_MAX, stocktake::NameLookUps::kPerRow, perRowLog),
        context.quantityRule).rows;
    hostkit::Reset();
    const auto batched = stocktake::ResultRowCells(
        rule, rows, 0, SIZE_MAX,
        stocktake::LookUpListedNames(context, rule, rows, 0, SIZE_MAX, stocktake::NameLookUps::kBatched, batchedLog),
        context.quantityRule).rows;
    EXPECT_EQ(perRow, batched) << what;
    EXPECT_EQ(batchedLog.failed, 0) << what;
    // Every way of handing the numbers over gives each number its own name;
    // a form the server does not read falls back to the next one.
    std::vector<std::string> keys;
    for (const auto& row : byTime->rows) keys.push_back(row.key);
    std::vector<std::optional<std::string>> own;
    stocktake::StatementLog ownLog;
    for (const auto& key : keys) own.push_back(stocktake::LookUpGoodsName(context, rule.goodsTable, key, ownLog));
    for (const auto form : {stocktake::NumbersForm::kValues, stocktake::NumbersForm::kValuesRow,
                            stocktake::NumbersForm::kUnion}) {
      stocktake::StatementLog formLog;
      EXPECT_EQ(stocktake::LookUpGoodsNames(context, rule.goodsTable, keys, formLog, form), own)
          << what << ", form " << static_cast<int>(form);
      EXPECT_EQ(formLog.failed, 0) << what;
    }
  };
  ASSERT_GT(byTime->rows.size(), 1000u);  // more than one batch
  expectSameCells("goods table with a key");
  // Without a key: a number twice (the first record counts) and a twin.
  ASSERT_TRUE(db.Exec("alter table kg_hpgl drop primary key"));
  ASSERT_TRUE(db.Exec("insert into kg_hpgl (货品编号, 品名) values ('CL000001', '第二条'), "
                      "('cl000002 ', '小写'), ('CL000003', '第二条')"));
  ASSERT_TRUE(db.Exec("delete from kg_hpgl where 货品编号 = 'CL000004'"));
  expectSameCells("goods table without a key");
}

TEST_F(BatchedStatistics, WhatTheBatchedFormCannotPromiseRunsStatementByStatement) {
  bench::DataShape shape;
  shape.detailLines = 3000;
  Load(shape);
  UseTables(bench::MaterialTables());
  const char* from = "2024-01-01";
  const char* to = "2024-12-31";

  // Document numbers compared case-sensitively in the lines only: joining
  // the two columns would not compare what `单据号 = value` compares.
  ASSERT_TRUE(db.Exec("alter table cl_rkmx modify 单据号 varchar(20) collate gbk_bin not null"));
  ExpectSameRows(Reference(from, to), Batched(from, to), "gbk_bin lines");
  ASSERT_TRUE(db.Exec("alter table cl_rkmx modify 单据号 varchar(20) collate gbk_chinese_ci not null"));

  // The host fails every statement on the outgoing lines.
  hostkit::SetAnswer("外部接口_执行语句.fail", "kqgl_lyglmx");
  ExpectSameRows(Reference(from, to), Batched(from, to), "outgoing lines failing on the host channel");
  Pick(shape, bench::MaterialTables());
  ExpectSameCounts(ReferenceLocations(), BatchedLocations(), locations);
  hostkit::SetAnswer("外部接口_执行语句.fail", std::nullopt);

  // Totals near the 32-bit end: the lines add exactly, whatever their
  // order, and only a total beyond the range is held at its end.
  ASSERT_TRUE(db.Exec("insert into cl_rk (单据号, 开票日期) values ('BIG1', '2024-06-01'), "
                      "('BIG2', '2024-06-02'), ('BIG3', '2024-06-03')"));
  ASSERT_TRUE(db.Exec("insert into cl_rkmx (单据号, 商品编号, 数量, 货位) values "
                      "('BIG1', 'BIG', 2000000000, 'HW001'), ('BIG2', 'BIG', 2000000000, 'HW001'), "
                      "('BIG3', 'BIG', -2000000000, 'HW001'), ('BIG1', 'HUGE', 2000000000, 'HW001'), "
                      "('BIG2', 'HUGE', 2000000000, 'HW001')"));
  const ByTime reference = Reference(from, to);
  ExpectSameRows(reference, Batched(from, to), "near the 32-bit end");
  const auto at = [&](const char* key) {
    const auto found = std::find(reference.keys.begin(), reference.keys.end(), key);
    EXPECT_NE(found, reference.keys.end()) << key;
    return found == reference.keys.end() ? -1 : reference.in[found - reference.keys.begin()];
  };
  EXPECT_EQ(at("BIG"), 2000000000);
  EXPECT_EQ(at("HUGE"), 2147483647);
}

TEST_F(BatchedStatistics, ACancelledRunGivesNoResult) {
  bench::DataShape shape;
  shape.detailLines = 30000;
  Load(shape);
  UseTables(bench::MaterialTables());
  Pick(shape, bench::MaterialTables());

  int reports = 0;
  int64_t lastRecords = -1;
  bool increasing = true;
  services.progress = [&](int64_t records) {
    increasing = increasing && records >= lastRecords;
    lastRecords = records;
    return ++reports < 3;
  };
  const auto byTime = stocktake::RunByTime(context, {"2024-01-01", "2024-12-31"});
  ASSERT_FALSE(byTime.ok());
  EXPECT_EQ(byTime.error().code, platform::ErrorCode::kCancelled);
  EXPECT_EQ(reports, 3);
  EXPECT_TRUE(increasing);

  services.progress = [](int64_t) { return false; };
  const auto byLocation = stocktake::CountLocations(context, Picked(locations));
  ASSERT_FALSE(byLocation.ok());
  EXPECT_EQ(byLocation.error().code, platform::ErrorCode::kCancelled);
  const auto byGoods = stocktake::CountGoods(context, Picked(goods));
  ASSERT_FALSE(byGoods.ok());
  EXPECT_EQ(byGoods.error().code, platform::ErrorCode::kCancelled);

  // The connection is fit for the next run: the stopped stream was drained.
  services.progress = nullptr;
  ExpectSameRows(Reference("2024-01-01", "2024-12-31"), Batched("2024-01-01", "2024-12-31"), "after cancel");
}

// One answer whatever the plan: the same rows give the same statistics, row
// for row, when the detail tables' keys sort their lines by another column,
// when they have no key at all, and when `单据号` is binary-collated in the
// lines (which the statement-by-statement count serves); and a location's
// total does not depend on how many other locations are picked with it.
class OneAnswer : public BatchedStatistics {
 protected:
  struct Answer {
    ByTime byTime;
    Counts fewLocations, manyLocations, goods;
  };

  // Batched and statement by statement agree, and the answer is returned.
  Answer Both(const std::string& what) {
    SCOPED_TRACE(what);
    Answer a;
    a.byTime = Batched(kFrom, kTo);
    ExpectSameRows(Reference(kFrom, kTo), a.byTime, what);
    const auto all = locations;
    locations.resize(20);  // a list
    a.fewLocations = BatchedLocations();
    ExpectSameCounts(ReferenceLocations(), a.fewLocations, locations);
    locations = all;  // a derived table
    a.manyLocations = BatchedLocations();
    ExpectSameCounts(ReferenceLocations(), a.manyLocations, locations);
    a.goods = BatchedGoods();
    ExpectSameCounts(ReferenceGoods(), a.goods, goods);
    return a;
  }

  void ExpectSameAnswer(const Answer& expected, const Answer& actual, const std::string& what) {
    SCOPED_TRACE(what);
    ExpectSameRows(expected.byTime, actual.byTime, what);
    ExpectSameCounts(expected.fewLocations, actual.fewLocations,
                     std::vector<std::string>(locations.begin(), locations.begin() + 20));
    ExpectSameCounts(expected.manyLocations, actual.manyLocations, locations);
    ExpectSameCounts(expected.goods, actual.goods, goods);
  }

  static constexpr char kFrom[] = "2024-01-01";
  static constexpr char kTo[] = "2024-12-31";
};

TEST_F(OneAnswer, KeysOfAnotherOrderNoKeyAndBinaryDocumentNumbersGiveTheSameStatistics) {
  bench::DataShape shape;
  shape.detailLines = 3000;
  shape.seed = 12;
  Load(shape);
  UseTables(bench::MaterialTables());
  Pick(shape, bench::MaterialTables(), 70, 200);
  // Fractional negatives whose running truncation would depend on the
  // order: per document, per location and per goods item.
  ASSERT_TRUE(db.Exec("insert into cl_rk (单据号, 开票日期) values ('ORD1', '2024-05-05')"));
  ASSERT_TRUE(db.Exec("insert into cl_rkmx (单据号, 商品编号, 数量, 单价, 货位) values "
                      "('ORD1', 'ZZ9', 1, 0, '" + locations[0] + "'), ('ORD1', 'AA1', -0.5, 0, '" +
                      locations[0] + "'), ('ORD1', 'MM5', 2.5, 0, '" + locations[1] + "'), "
                      "('ORD1', 'AA1', 1, 0, '" + locations[1] + "'), ('ORD1', 'ZZ9', -0.5, 0, '" +
                      locations[0] + "')"));
  goods.push_back("ZZ9");
  goods.push_back("AA1");
  const Answer base = Both("as generated");
  // Goods first seen in ORD1 come in the order of their numbers.
  const auto aa = std::find(base.byTime.keys.begin(), base.byTime.keys.end(), "AA1");
  const auto mm = std::find(base.byTime.keys.begin(), base.byTime.keys.end(), "MM5");
  const auto zz = std::find(base.byTime.keys.begin(), base.byTime.keys.end(), "ZZ9");
  ASSERT_NE(zz, base.byTime.keys.end());
  EXPECT_TRUE(aa < mm && mm < zz);
  EXPECT_EQ(base.byTime.in[aa - base.byTime.keys.begin()], 1);  // 0 + 1, in either order
  EXPECT_EQ(base.byTime.in[zz - base.byTime.keys.begin()], 1);  // 1 + 0

  // The binary collation asks another question of the same rows (the
  // generated document numbers that differ in case or a trailing blank no
  // longer match), so there the engines must agree with each other only.
  const struct {
    const char* what;
    std::vector<std::string> alter;
    bool sameAsGenerated = true;
  } variants[] = {
      {"lines keyed by location",
       {"modify 序号 int not null", "drop primary key", "add primary key (货位, 序号)"}},
      {"lines keyed by document and goods number",
       {"modify 序号 int not null", "drop primary key", "add primary key (单据号, 商品编号, 序号)"}},
      {"lines keyed by goods number, descending",
       {"modify 序号 int not null", "drop primary key", "add primary key (商品编号 desc, 序号 desc)"}},
      {"lines without any key",
       {"modify 序号 int not null", "drop primary key", "drop key 单据号", "drop key 商品编号",
        "drop key 货位"}},
      {"binary document numbers in the lines", {"modify 单据号 varchar(20) collate gbk_bin not null"},
       false},
  };
  for (const auto& v : variants) {
    for (const char* table : {"cl_rkmx", "kqgl_lyglmx"}) {
      std::string alter = std::string("alter table ") + table + " ";
      for (size_t i = 0; i < v.alter.size(); ++i) alter += (i ? ", " : "") + v.alter[i];
      ASSERT_TRUE(db.Exec("create table " + std::string(table) + "_kept like " + table));
      ASSERT_TRUE(db.Exec("insert into " + std::string(table) + "_kept select * from " + table));
      ASSERT_TRUE(db.Exec(alter)) << alter;
    }
    const Answer answer = Both(v.what);
    if (v.sameAsGenerated) ExpectSameAnswer(base, answer, v.what);
    for (const char* table : {"cl_rkmx", "kqgl_lyglmx"}) {
      ASSERT_TRUE(db.Exec(std::string("drop table ") + table));
      ASSERT_TRUE(db.Exec(std::string("rename table ") + table + "_kept to " + table));
    }
  }
}

TEST_F(OneAnswer, ALocationsTotalDoesNotDependOnTheOtherPicks) {
  bench::DataShape shape;
  shape.detailLines = 3000;
  shape.seed = 5;
  Load(shape);
  UseTables(bench::MaterialTables());
  Pick(shape, bench::MaterialTables(), 70, 1);
  const std::vector<std::string> all = locations;
  const Counts together = BatchedLocations();
  for (size_t picked : {size_t{1}, size_t{20}, size_t{65}}) {
    for (size_t k = 0; k < picked; k += 7) {
      // Location k picked among the first `picked` (alone when 1).
      locations.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(picked));
      if (picked == 1) locations = {all[k]};
      const Counts c = BatchedLocations();
      const size_t at = picked == 1 ? 0 : k;
      SCOPED_TRACE(all[k] + " among " + std::to_string(picked));
      EXPECT_EQ(c.in[at], together.in[k]);
      EXPECT_EQ(c.out[at], together.out[k]);
    }
  }
}

}  // namespace
