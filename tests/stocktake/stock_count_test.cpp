// Quantities, counts files and the comparison of counts with the book:
// values only, no database.
#include <gtest/gtest.h>

#include <cctype>

#include "platform/text_encoding.h"
#include "statistics/count_file.h"
#include "statistics/stock_count.h"
#include "statistics/stock_quantity.h"

namespace {

using namespace stocktake;

constexpr int64_t kUnit = kQuantityScale;

// Keys as a collation blind to case and trailing blanks gives them (the
// server's own are read in book_stock_test).
std::string KeyOf(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
BookItem Booked(const std::string& location, const std::string& goods, int64_t quantity) {
  return {location, goods, quantity, KeyOf(location), KeyOf(goods)};
}
CountedItem Counted(const std::string& location, const std::string& goods, int64_t quantity, int line) {
  return {location, goods, quantity, line, KeyOf(location), KeyOf(goods)};
}

TEST(StockQuantity, LinesReadByRule) {
  static const struct {
    const char* text;
    int64_t whole, exact;
  } cases[] = {
      {"12.50", 12 * kUnit, 125000},
      {"2.9", 2 * kUnit, 29000},
      {"-1.5", -1 * kUnit, -15000},
      {"0.00005", 0, 1},    // half a unit rounds away from zero
      {"-0.00004", 0, 0},
      {"1e3", 1000 * kUnit, 1000 * kUnit},
      {"2.5e-1", 0, 2500},
      {"12kg", 12 * kUnit, 12 * kUnit},
      {"abc", 0, 0},
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LineQuantity(c.text, QuantityRule::kWhole).value, c.whole) << c.text;
    EXPECT_EQ(LineQuantity(c.text, QuantityRule::kExact).value, c.exact) << c.text;
  }
  const CheckedUnits beyond = LineQuantity("1e30", QuantityRule::kExact);
  EXPECT_EQ(beyond.value, INT64_MAX);
  EXPECT_TRUE(beyond.overflowed);
}

TEST(StockQuantity, TypedQuantitiesAndTheirText) {
  static const struct {
    const char* text;
    std::optional<int64_t> units;
    const char* shown;
    bool tooLarge = false;
  } cases[] = {
      {"12", 12 * kUnit, "12"},
      {" 3.5 ", 35000, "3.5"},
      {"-0.25", -2500, "-0.25"},
      {"3.1416", 31416, "3.1416"},
      {"10.0000", 10 * kUnit, "10"},
      {"1.23456", std::nullopt, ""},
      {"1e3", std::nullopt, ""},
      {"12kg", std::nullopt, ""},
      {"", std::nullopt, ""},
      {"-", std::nullopt, ""},
      {"99999999999999999999", std::nullopt, "", true},
      {"922337203685477.5807", INT64_MAX, "922337203685477.5807"},
      {"922337203685477.5808", std::nullopt, "", true},
  };
  for (const auto& c : cases) {
    const TypedQuantity typed = ParseQuantity(c.text);
    EXPECT_EQ(typed.units, c.units) << c.text;
    EXPECT_EQ(typed.tooLarge, c.tooLarge) << c.text;
    if (c.units) {
      EXPECT_EQ(FormatQuantity(*c.units), c.shown) << c.text;
    }
  }
  EXPECT_EQ(FormatQuantity(INT64_MIN), "-922337203685477.5808");
}

TEST(StockQuantity, SumsSaturateAndSaySo) {
  QuantitySum sum;
  sum.Add(INT64_MAX - 1);
  EXPECT_FALSE(sum.overflowed());
  sum.Add(2);
  EXPECT_EQ(sum.value(), INT64_MAX);
  EXPECT_TRUE(sum.overflowed());
  QuantitySum low;
  low.Subtract(INT64_MAX);
  low.Subtract(2);
  EXPECT_EQ(low.value(), INT64_MIN);
  EXPECT_TRUE(low.overflowed());
}

// The same counts in each form a spreadsheet saves them in.
// Every way a spreadsheet saves it: UTF-8 with or without the mark, GBK,
// lines ending in CR LF, LF or CR alone, the last one with or without.
TEST(CountFile, ReadsUtf8AndGbkWithAnyLineEnd) {
  const std::string rows[] = {"商品编号,货位,商品名称,实盘数量", "CL0001,HW01,冷轧钢板,12", "",
                              "\"CL,02\",HW01,\"镀锌\"\"钢板\"\"\",3.5"};
  for (const char* end : {"\r\n", "\n", "\r"}) {
    std::string utf8;
    for (const std::string& row : rows) utf8 += row + end;
    const struct {
      std::string bytes;
      const char* encoding;
    } files[] = {{utf8, "UTF-8"},
                 {"\xEF\xBB\xBF" + utf8, "UTF-8"},
                 {platform::Utf8ToGbk(utf8), "GB18030"},
                 {utf8.substr(0, utf8.size() - std::string(end).size()), "UTF-8"}};
    for (const auto& f : files) {
      auto read = ParseCountFile(f.bytes);
      ASSERT_TRUE(read.ok()) << read.error().message;
      EXPECT_EQ(read->encoding, f.encoding);
      const auto& items = read->items;
      ASSERT_EQ(items.size(), 2u) << "line end " << int(end[0]);
      EXPECT_EQ(items[0].location, "HW01");
      EXPECT_EQ(items[0].goodsNo, "CL0001");
      EXPECT_EQ(items[0].quantity, 12 * kUnit);
      EXPECT_EQ(items[0].line, 2);
      EXPECT_EQ(items[1].goodsNo, "CL,02");
      EXPECT_EQ(items[1].quantity, 35000);
      EXPECT_EQ(items[1].line, 4);
    }
  }
}

TEST(CountFile, ABadRowIsAnErrorNamingItsLine) {
  static const struct {
    const char* bytes;
    const char* message;
  } cases[] = {
      {"货位,商品编号,实盘数量\nHW01,CL0001,12\nHW01,CL0002,十二\n", "第 3 行：“实盘数量”的值“十二”"},
      {"货位,商品编号,实盘数量\nHW01,CL0001,\n", "第 2 行：“实盘数量”"},
      {"货位,商品编号,实盘数量\n,CL0001,1\n", "第 2 行：“货位”是空的"},
      {"货位,商品编号,实盘数量\nHW01,,1\n", "第 2 行：“商品编号”是空的"},
      {"货位,商品编号,实盘数量\nHW01,\"CL0001,1\n", "第 2 行：带引号的字段没有结束"},
      {"货位,商品编号,数量\nHW01,CL0001,1\n", "第 1 行：第一行中没有“实盘数量”一列"},
      {"货位,商品编号,实盘数量\nHW01,CL0001,1\n\nHW01,CL0001,2\n",
       "第 4 行：货位“HW01”的商品“CL0001”又盘点了一次（第一次在第 2 行）"},
      {"", "盘点文件是空的"},
      {"\xFF\xFE\x27\x8d", "UTF-16"},
      // A header and nothing to compare.
      {"货位,商品编号,实盘数量\r\n\r\n", "盘点文件的第一行下面没有盘点行"},
      {"货位,商品编号,实盘数量\rHW01,CL0001,99999999999999999999\r",
       "第 2 行：“实盘数量”的值“99999999999999999999”太大"},
      // UTF-8 by its first row: one stray byte is refused where it is, not read as GBK.
      {"货位,商品编号,实盘数量,备注\nHW01,CL0001,1,ok\nHW01,CL0002,1,\xFF\n", "第 3 行：有一个字节不是“UTF-8”编码"},
      // GBK (its first row is no UTF-8): a lead byte without its trail byte.
      {"\xBB\xF5\xCE\xBB,\xC9\xCC\xC6\xB7\xB1\xE0\xBA\xC5,\xCA\xB5\xC5\xCC\xCA\xFD\xC1\xBF\n"
       "HW01,CL0001,1\nHW01,CL\x81,1\n",
       "第 3 行：有一个字节不是“GB18030”编码"},
  };
  for (const auto& c : cases) {
    auto items = ParseCountFile(c.bytes);
    ASSERT_FALSE(items.ok()) << c.message;
    EXPECT_NE(items.error().message.find(c.message), std::string::npos) << items.error().message;
  }
}

TEST(CompareCounts, EveryCountedAndEveryBookedItemAppearsOnce) {
  const std::vector<BookItem> book = {
      Booked("HW01", "A", 10 * kUnit),  // counted as booked
      Booked("HW01", "B", 5 * kUnit),   // counted short
      Booked("HW01", "C", 2 * kUnit),   // not counted
      Booked("HW01", "D", 0),           // came and went: nothing to count
      Booked("HW02", "A", 1 * kUnit),   // counted over
  };
  // Typed as the clerk typed them: the book's spelling shows.
  const std::vector<CountedItem> counted = {
      Counted("hw02", "a ", 35000, 2), Counted("HW01", "B", 3 * kUnit, 3), Counted("HW01", "A", 10 * kUnit, 4),
      Counted("HW01", "E", 4 * kUnit, 5),  // no book line
      Counted("HW01", "D", 0, 6),          // zero on the book, zero counted
  };
  auto report = CompareCounts(book, counted, {{"A", "甲"}, {"E", "戊"}});
  ASSERT_TRUE(report.ok()) << report.error().message;
  const auto& l = report->lines;
  ASSERT_EQ(l.size(), 6u);
  const struct {
    const char *location, *goods;
    VarianceOutcome outcome;
    int64_t book;
    std::optional<int64_t> difference;
  } expected[] = {
      {"HW01", "A", VarianceOutcome::kMatched, 10 * kUnit, 0},
      {"HW01", "B", VarianceOutcome::kShortage, 5 * kUnit, -2 * kUnit},
      {"HW01", "C", VarianceOutcome::kNotCounted, 2 * kUnit, std::nullopt},
      {"HW01", "D", VarianceOutcome::kMatched, 0, 0},
      {"HW01", "E", VarianceOutcome::kNoBook, 0, 4 * kUnit},
      {"HW02", "A", VarianceOutcome::kSurplus, 1 * kUnit, 25000},
  };
  for (size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i].location, expected[i].location) << i;
    EXPECT_EQ(l[i].goodsNo, expected[i].goods) << i;
    EXPECT_EQ(l[i].outcome, expected[i].outcome) << i;
    EXPECT_EQ(l[i].book, expected[i].book) << i;
    EXPECT_EQ(l[i].difference, expected[i].difference) << i;
  }
  EXPECT_EQ(l[0].goodsName, "甲");
  EXPECT_FALSE(l[2].counted.has_value());
  const VarianceSummary& s = report->summary;
  EXPECT_EQ(s.counted, 5);
  EXPECT_EQ(s.matched, 2);
  EXPECT_EQ(s.surplusItems, 2);
  EXPECT_EQ(s.surplus, 4 * kUnit + 25000);
  EXPECT_EQ(s.shortageItems, 1);
  EXPECT_EQ(s.shortage, 2 * kUnit);
  EXPECT_EQ(s.notCounted, 1);
  EXPECT_EQ(s.notCountedBook, 2 * kUnit);
  EXPECT_EQ(VarianceSummaryLines(s)[2], "盘盈 2 项，数量 6.5");
}

// Two rows the server holds for one item are refused, naming both lines.
TEST(CompareCounts, AnItemCountedTwiceNamesBothLines) {
  const auto twice = CompareCounts({Booked("HW01", "CL0005", kUnit)},
                                   {Counted("HW01", "CL0005", kUnit, 2), Counted("hw01", "cl0005 ", kUnit, 7)}, {});
  ASSERT_FALSE(twice.ok());
  EXPECT_EQ(twice.error().message, "第 7 行：货位“hw01”的商品“cl0005 ”又盘点了一次（第一次在第 2 行，写作货位“HW01”的商品“CL0005”）");
}

TEST(CountSheet, SectionsFollowTheKeysAndListStockOnTheBook) {
  const std::vector<BookItem> book = {
      Booked("HW01", "A", 3 * kUnit), Booked("HW01", "B", 0), Booked("HW02", "A", 1 * kUnit)};
  const auto byGoods = CountSheetSections(StockKey::kGoods, {"C", "A"}, {"商品 C", "商品 A"}, book, {});
  ASSERT_EQ(byGoods.size(), 2u);
  EXPECT_EQ(byGoods[0].heading, "商品 C");
  EXPECT_TRUE(byGoods[0].lines.empty());
  ASSERT_EQ(byGoods[1].lines.size(), 2u);
  EXPECT_EQ(byGoods[1].lines[1].location, "HW02");
  // An item with lines is counted whatever its book.
  const auto byLocation = CountSheetSections(StockKey::kLocation, {"HW01"}, {}, book, {{"A", "甲"}});
  ASSERT_EQ(byLocation[0].lines.size(), 2u);
  EXPECT_EQ(byLocation[0].lines[0].goodsName, "甲");
  EXPECT_EQ(byLocation[0].lines[1].goodsNo, "B");
  EXPECT_EQ(byLocation[0].heading, "HW01");
}

}  // namespace
