// Book stock per location and goods item on the real server, against what
// the server itself sums over DECIMAL columns.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "host/host_run_services.h"
#include "statistics/book_stock.h"
#include "statistics/batched_statistics.h"
#include "statistics/location_goods_counts.h"
#include "statistics/stock_quantity.h"
#include "tests/support/test_database.h"

namespace {

using namespace stocktake;

class BookStock : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.Exec("create table cl_rk (单据号 varchar(20) primary key, 开票日期 datetime)"));
    ASSERT_TRUE(db.Exec("create table cl_rkmx (单据号 varchar(20), 商品编号 varchar(20), 数量 decimal(16,4), 货位 varchar(20))"));
    ASSERT_TRUE(db.Exec("create table kqgl_lygl (单据号 varchar(20) primary key, 领用时间 datetime)"));
    ASSERT_TRUE(db.Exec("create table kqgl_lyglmx (单据号 varchar(20), 商品编号 varchar(20), 数量 decimal(16,4), 货位 varchar(20))"));
  }

  // Documents over the first half of 2024 with lines of six locations and
  // twenty goods, quantities to four places, some negative; a few lines
  // have no goods number, and one incoming document has no header.
  void Generate() {
    std::mt19937 random(17);
    for (const char* side : {"in", "out"}) {
      const bool in = side[0] == 'i';
      std::string headers, lines;
      for (int d = 1; d <= 150; ++d) {
        const std::string doc = std::string(in ? "R" : "L") + std::to_string(d);
        char date[32];
        std::snprintf(date, sizeof date, "2024-%02d-%02d %02d:%02d:00", 1 + d % 6, 1 + d % 28,
                      d % 24, d % 60);
        if (!(in && d == 150)) headers += std::string(headers.empty() ? "" : ",") + "('" + doc + "','" + date + "')";
        for (int l = 0; l < 4; ++l) {
          const int q = static_cast<int>(random() % 2000000) - 300000;  // ten-thousandths
          char quantity[32];
          std::snprintf(quantity, sizeof quantity, "%s%d.%04d", q < 0 ? "-" : "", std::abs(q) / 10000,
                        std::abs(q) % 10000);
          const std::string goods = random() % 50 == 0 ? "" : "G" + std::to_string(random() % 20);
          lines += std::string(lines.empty() ? "" : ",") + "('" + doc + "','" + goods + "'," +
                   quantity + ",'HW0" + std::to_string(random() % 6) + "')";
        }
      }
      ASSERT_TRUE(db.Exec(std::string("insert into ") + (in ? "cl_rk" : "kqgl_lygl") + " values " + headers));
      ASSERT_TRUE(db.Exec(std::string("insert into ") + (in ? "cl_rkmx" : "kqgl_lyglmx") + " values " + lines));
    }
  }

  // Incoming minus outgoing per location and goods item as the server sums
  // it; `line` is the SQL of one line's quantity, `dated` a condition on the
  // document date d.
  std::map<std::pair<std::string, std::string>, std::string> ServerSums(const std::string& line,
                                                                        const std::string& dated = "") {
    const auto side = [&](const char* detail, const char* master, const char* field, const char* sign) {
      std::string s = std::string("select 货位, 商品编号, ") + sign + line + " q from " + detail + " x";
      if (!dated.empty())
        s += std::string(" where 单据号 in (select 单据号 from ") + master + " where " + dated +
             "(" + field + "))";
      return s;
    };
    std::map<std::pair<std::string, std::string>, std::string> sums;
    for (const auto& r :
         db.Query("select 货位, 商品编号, sum(q) from (" + side("cl_rkmx", "cl_rk", "开票日期", "") +
                  " union all " + side("kqgl_lyglmx", "kqgl_lygl", "领用时间", "-") +
                  ") t where 商品编号 <> '' group by 货位, 商品编号"))
      sums[{r[0], r[1]}] = r[2];
    return sums;
  }

  static std::vector<std::string> Locations() {
    return {"HW00", "HW01", "HW02", "HW03", "HW04", "HW05"};
  }

  testsupport::TestDatabase db;
  host::HostRunServices services{db.handle()};
  Context tables =
      MakeContext(db.handle(), "0001", "cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx", "货位", services);
};

// Both rules and both keys, with and without an as-of day, give exactly the
// server's DECIMAL sums (of the lines, or of the lines truncated).
TEST_F(BookStock, SumsMatchTheServersDecimalSums) {
  Generate();
  const struct {
    QuantityRule rule;
    const char* line;
    std::optional<platform::CalendarDate> asOf;
    const char* dated;
  } cases[] = {
      {QuantityRule::kExact, "数量", std::nullopt, ""},
      {QuantityRule::kWhole, "truncate(数量, 0)", std::nullopt, ""},
      // The as-of day counts whole, whatever the document's time of day.
      {QuantityRule::kExact, "数量", platform::CalendarDate{2024, 3, 15}, "'2024-03-15' >= date"},
  };
  for (const auto& c : cases) {
    const auto expected = ServerSums(c.line, c.dated);
    ASSERT_GT(expected.size(), 60u);
    for (StockKey key : {StockKey::kLocation, StockKey::kGoods}) {
      BookQuery q{key, {}, c.asOf, c.rule};
      if (key == StockKey::kLocation) q.values = Locations();
      for (int g = 0; key == StockKey::kGoods && g < 20; ++g) q.values.push_back("G" + std::to_string(g));
      auto book = ReadBookStock(tables, q);
      ASSERT_TRUE(book.ok()) << book.error().message;
      ASSERT_EQ(book->size(), expected.size()) << c.line << " " << c.dated;
      for (const BookItem& item : *book) {
        const auto it = expected.find({item.location, item.goodsNo});
        ASSERT_NE(it, expected.end()) << item.location << " " << item.goodsNo;
        EXPECT_EQ(std::optional<int64_t>(item.quantity), ParseQuantity(it->second).units)
            << item.location << " " << item.goodsNo << " " << it->second << " " << c.dated;
      }
    }
  }
}

// The window's counts by location and by goods number, up to a day: both
// engines, the batched and the listed form, give the server's own sums of
// the lines of documents dated up to that day, each line truncated.
TEST_F(BookStock, LocationAndGoodsCountsUpToADay) {
  Generate();
  Context context = tables;
  context.asOfDay = "2024-03-15";
  const auto sums = [&](const char* field, const std::string& key, const char* detail, const char* master,
                        const char* date) {
    return db.Query(std::string("select coalesce(sum(truncate(数量, 0)), 0) from ") + detail + " where " +
                    field + " = '" + key + "' and 单据号 in (select 单据号 from " + master +
                    " where date(" + date + ") <= '2024-03-15')")
        .at(0)
        .at(0);
  };
  for (const bool byLocation : {true, false}) {
    for (const size_t extra : {size_t{0}, size_t{70}}) {  // the list form, then the batched one
      std::vector<StockRow> picked;
      for (int k = 0; k < (byLocation ? 6 : 20); ++k)
        picked.push_back({byLocation ? "HW0" + std::to_string(k) : "G" + std::to_string(k), "", "", 0, 0});
      for (size_t k = 0; k < extra; ++k) picked.push_back({"X" + std::to_string(k), "", "", 0, 0});
      auto batched = byLocation ? CountLocations(context, picked) : CountGoods(context, picked);
      ASSERT_TRUE(batched.ok()) << batched.error().message;
      EXPECT_EQ(batched->failedStatements, 0);
      std::vector<StockRow> reference = picked;
      StatementLog log;
      if (byLocation) CountLocationsStatementByStatement(context, reference, log);
      else CountGoodsStatementByStatement(context, reference, log);
      EXPECT_EQ(batched->rows, reference) << byLocation << " " << extra;
      const char* field = byLocation ? "货位" : "商品编号";
      for (size_t k = 0; k < 3; ++k) {
        const StockRow& row = batched->rows[k];
        EXPECT_EQ(std::to_string(row.in / kQuantityScale), sums(field, row.key, "cl_rkmx", "cl_rk", "开票日期")) << row.key;
        EXPECT_EQ(std::to_string(row.out / kQuantityScale), sums(field, row.key, "kqgl_lyglmx", "kqgl_lygl", "领用时间"))
            << row.key;
      }
    }
  }
  // Without the day, every document counts: more than up to it.
  std::vector<StockRow> one = {{"HW01", "", "", 0, 0}};
  auto upTo = CountLocations(context, one);
  auto every = CountLocations(tables, one);
  ASSERT_TRUE(upTo.ok() && every.ok());
  EXPECT_GT(every->rows[0].in, upTo->rows[0].in);
}

// The server's collation says what one location and one goods item are:
// the lines it matches to the asked location, grouped as it compares them,
// in the spelling that comes first in byte order.
TEST_F(BookStock, ItemsAreWhatTheCollationHoldsEqual) {
  ASSERT_TRUE(db.Exec("insert into cl_rk values ('R1', '2024-01-01')"));
  const struct {
    const char* collation;
    std::vector<std::pair<std::string, int64_t>> items;  // "location goods", quantity
  } cases[] = {
      // Neither case nor trailing blanks count.
      {"gbk_chinese_ci", {{"HW02 A", 195000}, {"HW02 B", 20000}}},
      {"utf8mb4_general_ci", {{"HW02 A", 195000}, {"HW02 B", 20000}}},
      // Case counts, trailing blanks do not.
      {"utf8mb4_bin", {{"HW02 A", 165000}, {"HW02 B", 20000}}},
      // Trailing blanks count too.
      {"utf8mb4_nopad_bin", {{"HW02 A", 15000}, {"HW02 B", 20000}}},
  };
  for (const auto& c : cases) {
    const std::string charset = std::string(c.collation).substr(0, std::string(c.collation).find('_'));
    for (const char* table : {"cl_rkmx", "kqgl_lyglmx"})
      ASSERT_TRUE(db.Exec(std::string("alter table ") + table + " modify 货位 varchar(20) character set " +
                          charset + " collate " + c.collation + ", modify 商品编号 varchar(20) character set " +
                          charset + " collate " + c.collation));
    ASSERT_TRUE(db.Exec("delete from cl_rkmx"));
    ASSERT_TRUE(db.Exec("insert into cl_rkmx values ('R1','B',2,'HW02'), ('R1','A',1.5,'HW02'),"
                        " ('R1','A',7,'HW01'), ('R1','a',3,'hw02'), ('R1','A ',15,'HW02 ')"));
    auto book = ReadBookStock(tables, {StockKey::kLocation, {"HW02"}, std::nullopt, QuantityRule::kExact});
    ASSERT_TRUE(book.ok()) << c.collation << ": " << book.error().message;
    std::vector<std::pair<std::string, int64_t>> items;
    for (const BookItem& item : *book) items.push_back({item.location + " " + item.goodsNo, item.quantity});
    EXPECT_EQ(items, c.items) << c.collation;
    // What the server itself sums for `货位 = 'HW02' and 商品编号 = 'A'`.
    const auto server = db.Query("select sum(数量) * 10000 from cl_rkmx where 货位 = 'HW02' and 商品编号 = 'A'");
    EXPECT_EQ(std::to_string(items.at(0).second) + ".0000", server.at(0).at(0)) << c.collation;
  }
}

TEST_F(BookStock, FailuresAreErrorsNotSmallerStock) {
  ASSERT_TRUE(db.Exec("alter table cl_rkmx modify 数量 varchar(40)"));
  ASSERT_TRUE(db.Exec("insert into cl_rkmx values ('R1','A','900000000000000','HW01'), ('R1','A','900000000000000','HW01')"));
  auto over = ReadBookStock(tables, {StockKey::kLocation, {"HW01"}, std::nullopt, QuantityRule::kExact});
  ASSERT_FALSE(over.ok());
  EXPECT_NE(over.error().message.find("货位“HW01”的商品“A”"), std::string::npos) << over.error().message;

  Context missing = tables;
  missing.extraDetailTable = "no_such_lines";
  auto failed = ReadBookStock(missing, {StockKey::kLocation, {"HW01"}, std::nullopt, QuantityRule::kWhole});
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().code, platform::ErrorCode::kDatabase);
  EXPECT_NE(failed.error().statement.find("no_such_lines"), std::string::npos);

  auto unknown = ReadLocations(tables, {"1"});
  ASSERT_FALSE(unknown.ok());  // no personmanage_sort here at all
}

}  // namespace
