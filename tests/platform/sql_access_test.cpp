// The MySQL access layer on a real server: the three outcomes, values that
// would break a spliced literal, connections whose character set or
// sql_mode the host changed, and a connection that is gone.
#include <errmsg.h>
#include <gtest/gtest.h>
#include <mysql.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/sql_connection.h"
#include "platform/text_number.h"
#include "tests/support/test_database.h"

namespace {

using platform::sql::Execute;
using platform::sql::Outcome;
using platform::sql::Statement;

// Ids of the rows of `table` whose `field` equals `value`, as the layer
// finds them.
std::vector<std::string> MatchingIds(MYSQL* m, const std::string& table, const std::string& field,
                                     const std::string& value) {
  Statement s;
  s.Sql("select * from ").Sql(table).Sql(" where `").Sql(field).Sql("`=").Value(value);
  const auto r = Execute(m, s);
  EXPECT_EQ(r.outcome(), Outcome::kRows) << r.error().message << "\n" << s.Describe();
  std::vector<std::string> ids;
  for (size_t i = 0; i < r.rows().RecordCount(); ++i) ids.push_back(r.rows().Text(i, "id"));
  std::sort(ids.begin(), ids.end());
  return ids;
}

TEST(SqlStatement, ValuesBecomeHexLiteralsWithTheConnectionsIntroducer) {
  EXPECT_EQ(platform::sql::StringLiteral("林", "gbk"), "_gbk X'C1D6'");
  EXPECT_EQ(platform::sql::StringLiteral("林", "utf8mb4"), "_utf8mb4 X'E69E97'");
  EXPECT_EQ(platform::sql::StringLiteral("", "gbk"), "_gbk X''");
  EXPECT_EQ(platform::sql::StringLiteral("a'\\", "gbk"), "_gbk X'61275C'");
}

TEST(SqlAccess, TellsRowsNoResultSetAndErrorApart) {
  testsupport::TestDatabase db;
  ASSERT_TRUE(db.ok());
  db.Exec("create table t (id int, 名称 varchar(20))");
  db.Exec("insert into t values (1, '一'), (2, NULL)");

  auto rows = Execute(db.mysql(), Statement("select * from t order by id"));
  ASSERT_EQ(rows.outcome(), Outcome::kRows);
  ASSERT_EQ(rows.rows().RecordCount(), 2u);
  EXPECT_EQ(rows.rows().Text(0, "名称"), "一");
  EXPECT_EQ(rows.rows().Text(1, "名称"), "");     // NULL
  EXPECT_EQ(rows.rows().Text(0, "没有"), "");     // no such field
  EXPECT_EQ(rows.rows().Text(5, "名称"), "");     // past the end
  EXPECT_EQ(rows.rows().WholeNumber(0, "id"), 1);

  auto none = Execute(db.mysql(), Statement("select * from t where id = 9"));
  EXPECT_EQ(none.outcome(), Outcome::kRows);
  EXPECT_EQ(none.rows().RecordCount(), 0u);

  EXPECT_EQ(Execute(db.mysql(), Statement("do 1")).outcome(), Outcome::kNoResultSet);

  auto error = Execute(db.mysql(), Statement("select * from no_such_table"));
  ASSERT_EQ(error.outcome(), Outcome::kError);
  EXPECT_EQ(error.error().sqlErrno, 1146u);
  EXPECT_EQ(error.error().sqlState, "42S02");
  EXPECT_FALSE(error.error().message.empty());

  // The connection is still usable after an error.
  EXPECT_EQ(Execute(db.mysql(), Statement("select 1 as x")).rows().Text(0, "x"), "1");
}

// Values that break a literal written by splicing, each next to look-alikes
// that must not match: a quote and a backslash, GBK characters whose second
// byte is 0x5C (乗 815C, 俓 825C, 縗 BF5C), and the 縗' pair whose bytes
// BF 5C 27 are what escaping the bytes BF 27 on the wrong character set
// produces.
struct TrickyValue {
  const char* value;
};
const TrickyValue kTricky[] = {
    {"a'b\\c"}, {"乗俓"}, {"縗'"}, {"\\"}, {"'"}, {"' or '1'='1"}, {"縗\\' or 1=1 -- "}, {""},
};
const char* const kDecoys[] = {"a'b", "b\\c", "abc", "乗", "俓", "縗", "a'b\\\\c", "x"};

void FillTrickyTable(testsupport::TestDatabase& db) {
  db.Exec("create table g (id varchar(8), 商品编号 varchar(40)) character set gbk");
  int id = 0;
  auto insert = [&](const std::string& v) {
    // Inserted through the layer as well, so the values are stored exactly.
    Statement s("insert into g values (");
    s.Value(std::to_string(++id)).Sql(", ").Value(v).Sql(")");
    ASSERT_TRUE(Execute(db.mysql(), s).succeeded());
  };
  for (const auto& t : kTricky) insert(t.value), insert(t.value);
  for (const char* d : kDecoys) insert(d);
}

// Ids the tricky value was inserted under: rows 2k+1 and 2k+2.
std::vector<std::string> ExpectedIds(const std::string& value) {
  for (size_t k = 0; k < std::size(kTricky); ++k)
    if (value == kTricky[k].value) {
      std::vector<std::string> ids{std::to_string(2 * k + 1), std::to_string(2 * k + 2)};
      std::sort(ids.begin(), ids.end());
      return ids;
    }
  return {};
}

TEST(SqlValueSafetyTest, EachValueMatchesExactlyItsRowsWhateverTheHostDidToTheConnection) {
  testsupport::TestDatabase db;
  ASSERT_TRUE(db.ok());
  FillTrickyTable(db);
  // The stored values are exactly the ones given.
  EXPECT_EQ(db.Query("select 商品编号 from g where id = '5'")[0][0], "縗'");

  const char* const setups[] = {
      nullptr,
      "set session sql_mode = concat(@@sql_mode, ',NO_BACKSLASH_ESCAPES')",
      "set names gbk",
      "set names utf8mb4",
  };
  for (const char* setup : setups) {
    if (setup) {
      ASSERT_EQ(mysql_query(db.mysql(), setup), 0) << mysql_error(db.mysql());
    }
    for (const auto& t : kTricky) {
      SCOPED_TRACE(std::string(setup ? setup : "as opened") + " / value [" + t.value + "]");
      EXPECT_EQ(MatchingIds(db.mysql(), "g", "商品编号", t.value), ExpectedIds(t.value));
    }
  }
}

// The bytes BF 27 as a value on a connection the client believes to be
// latin1 while the server reads GBK (SET NAMES without the client being told):
// spliced with client-side escaping this is the textbook injection; as a
// hex literal it is just two bytes.
TEST(SqlValueSafetyTest, BytesBf27StayAValueWhenServerAndClientDisagreeOnTheCharacterSet) {
  testsupport::TestDatabase db("latin1", "latin1");
  ASSERT_TRUE(db.ok());
  db.Exec("create table c (id int, code varbinary(20))");
  db.Exec("insert into c values (1, x'BF27'), (2, x'BF'), (3, x'27'), (4, x'BF5C27'), (5, 'x')");
  ASSERT_EQ(mysql_query(db.mysql(), "set session_track_system_variables = ''"), 0);
  ASSERT_EQ(mysql_query(db.mysql(), "set names gbk"), 0);
  ASSERT_EQ(mysql_query(db.mysql(), "set session sql_mode = 'NO_BACKSLASH_ESCAPES'"), 0);
  EXPECT_EQ(platform::sql::ConnectionCharset(db.mysql()), "latin1");
  // "¿'" is BF 27 in latin1.
  EXPECT_EQ(MatchingIds(db.mysql(), "c", "code", "\xC2\xBF'"), std::vector<std::string>{"1"});
  EXPECT_EQ(MatchingIds(db.mysql(), "c", "code", "\xC2\xBF' or 1=1 -- "),
            std::vector<std::string>{});
}

TEST(SqlAccess, ALostConnectionIsAnErrorAndIsNotRepaired) {
  const std::string socket = testsupport::TestServerSocket();
  ASSERT_FALSE(socket.empty());
  MYSQL* victim = mysql_init(nullptr);
  ASSERT_TRUE(mysql_real_connect(victim, nullptr, "root", nullptr, nullptr, 0, socket.c_str(), 0));
  const unsigned long id = mysql_thread_id(victim);
  testsupport::TestDatabase killer;
  ASSERT_TRUE(killer.Exec("kill connection " + std::to_string(id)));

  for (int i = 0; i < 2; ++i) {
    const auto r = Execute(victim, Statement("select 1"));
    ASSERT_EQ(r.outcome(), Outcome::kError);
    EXPECT_TRUE(r.error().sqlErrno == CR_SERVER_GONE_ERROR || r.error().sqlErrno == CR_SERVER_LOST ||
                r.error().sqlErrno == 1927 /* connection was killed */)
        << r.error().sqlErrno << " " << r.error().message;
  }
  mysql_close(victim);
}

TEST(TextToNumber, ReadsTheLeadingNumber) {
  static const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12", 12},     {"2.9", 2.9},   {"-1.5", -1.5}, {" +3", 3},    {"\t4", 4},
      {"12kg", 12},   {".5", 0.5},    {"5.", 5},      {"1e3", 1000}, {"1e", 1},
      {"1e+2x", 100}, {"2.5E-1", 0.25}, {"", 0},      {"abc", 0},    {"-", 0},
      {".", 0},       {"inf", 0},     {"nan", 0},     {"0x10", 0},   {"1,5", 1},
      {"１２", 0},    {"--1", 0},     {"1e-999", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(platform::TextToNumber(c.text), c.value) << c.text;
  EXPECT_TRUE(std::isinf(platform::TextToNumber("1e999")));
}

TEST(TextToNumber, TruncatesTowardZeroAndSaturatesAt32Bits) {
  EXPECT_EQ(platform::TruncateToInt32(2.7), 2);
  EXPECT_EQ(platform::TruncateToInt32(-2.7), -2);
  EXPECT_EQ(platform::TruncateToInt32(3e9), 2147483647);
  EXPECT_EQ(platform::TruncateToInt32(-3e9), -2147483647 - 1);
  EXPECT_EQ(platform::TruncateToInt32(platform::TextToNumber("1e999")), 2147483647);
}

}  // namespace
