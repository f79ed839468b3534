#include "statistics/lines_plan.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/sql_stream.h"

namespace stocktake::batched {
namespace {

using platform::sql::Statement;

// A period covering at least this share of the master's documents reads
// the detail table whole: the look-ups by key cost more than a scan then.
constexpr int64_t kScanShareDivisor = 3;
// Of the room, what a range of documents may fill: the row estimate below
// is close (measured: about 70 bytes a row for a varchar(20) of GBK, whose
// estimate is 72), not exact.
constexpr int64_t kRoomPercent = 90;
constexpr int64_t kFewestPerStatement = 256;

// "schema.table" or "table" as the host names it, without quotes.
struct TableName {
  std::string schema, table;
};

TableName Split(const std::string& name) {
  std::string plain;
  for (char c : name)
    if (c != '`') plain += c;
  const size_t dot = plain.find('.');
  if (dot == std::string::npos) return {"", plain};
  return {plain.substr(0, dot), plain.substr(dot + 1)};
}

Statement& Where(Statement& s, const TableName& name) {
  s.Sql(" where table_schema=");
  if (name.schema.empty()) s.Sql("database()");
  else s.Value(name.schema);
  return s.Sql(" and table_name=").Value(name.table);
}

int64_t NumberOr(const platform::sql::ResultSet& rows, const char* field, int64_t fallback) {
  const std::string text = rows.Text(0, field);
  if (text.empty()) return fallback;
  char* end = nullptr;
  const long long n = std::strtoll(text.c_str(), &end, 10);
  return end && *end == '\0' && n >= 0 ? n : fallback;
}

// `_charset X'…'`: the bytes exactly as the server sent them.
std::string Literal(std::string_view bytes, const std::string& charset) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string s = "_" + charset + " X'";
  for (unsigned char c : bytes) {
    s += kHex[c >> 4];
    s += kHex[c & 15];
  }
  return s + "'";
}

// Adds `range`'s conditions on `column`, starting with `glue` (" where ")
// and going on with " and "; returns the glue of the next condition.
const char* RangeCondition(Statement& s, const std::string& column, const DocumentRange& range,
                           const std::string& charset, const char* glue = " where ") {
  if (range.hasStart) {
    s.Sql(glue).Sql(column + " >= " + Literal(range.start, charset));
    glue = " and ";
  }
  if (range.hasEnd) {
    s.Sql(glue).Sql(column + " < " + Literal(range.end, charset));
    glue = " and ";
  }
  return glue;
}

std::string SelectedColumns(const LinesExtra& extra) {
  std::string columns = "m.`单据号`, l.`商品编号`, l.`数量`";
  if (!extra.dateField.empty()) columns += ", m.`" + extra.dateField + "`";
  if (extra.location) columns += ", l.`货位`";
  return columns;
}

Statement& LineCondition(Statement& s, const LinesExtra& extra, const char* glue) {
  if (extra.condition.Describe().empty()) return s;
  return s.Sql(glue).Append(extra.condition);
}

}  // namespace

LinesTables ProbeLinesTables(RunServices& services, const std::string& detailTable,
                             const std::string& masterTable) {
  LinesTables tables;
  const TableName detail = Split(detailTable), master = Split(masterTable);
  Statement s("select @@tmp_table_size as tt, @@max_heap_table_size as mh, "
              "(select max(character_octet_length) from information_schema.columns");
  Where(s, master).Sql(" and column_name='单据号') as mo, (select min(is_nullable='NO') from information_schema.columns");
  Where(s, master).Sql(" and column_name='单据号') as mn, (select count(*) from information_schema.statistics");
  Where(s, master).Sql(" and column_name='单据号' and seq_in_index=1) as mk, (select count(*) from information_schema.statistics");
  Where(s, detail).Sql(" and column_name='单据号' and seq_in_index=1) as dk, "
                       "(select table_rows from information_schema.tables");
  Where(s, master).Sql(") as mr");
  const auto probe = services.Run(Channel::kDirect, s);
  if (!probe.hasRows() || probe.rows().RecordCount() != 1) return tables;
  const auto& r = probe.rows();
  tables.room = std::min(NumberOr(r, "tt", tables.room), NumberOr(r, "mh", tables.room));
  tables.documentNumberBytes = NumberOr(r, "mo", tables.documentNumberBytes);
  tables.detailKey = NumberOr(r, "dk", 0) > 0;
  tables.masterKey = NumberOr(r, "mk", 0) > 0 && NumberOr(r, "mn", 0) == 1;
  tables.masterRows = NumberOr(r, "mr", -1);
  return tables;
}

LinesPlan ChooseLinesPlan(const LinesTables& tables, int64_t documents) {
  LinesPlan plan;
  const bool shortPeriod = tables.masterRows >= 0 && documents * kScanShareDivisor < tables.masterRows;
  if (tables.detailKey && shortPeriod) {
    plan.join = LinesPlan::Join::kByDetailKey;
  } else if (tables.masterKey) {
    // No temporary table: one statement, however many documents.
    plan.join = LinesPlan::Join::kByMasterKey;
    plan.documentsPerStatement = std::numeric_limits<int64_t>::max();
    return plan;
  }
  // A row of the server's in-memory table: the column at its full width
  // with its length, in 8-byte words, and the hash key's entry.
  const int64_t rowBytes = (tables.documentNumberBytes + 2 + 7) / 8 * 8 + 24;
  plan.documentsPerStatement = std::max(kFewestPerStatement, tables.room * kRoomPercent / 100 / rowBytes);
  return plan;
}

Statement RangeStartsStatement(const Statement& period, int64_t documentsPerStatement) {
  return Statement("select d from (select d, row_number() over (order by d) as n from (select coalesce(p.`单据号`,'') as d from (")
      .Append(period)
      .Sql(") p) q) r where (n-1) % " + std::to_string(documentsPerStatement) + " = 0 order by d");
}

std::vector<DocumentRange> LineRanges(RunServices& services, const Statement& period, const LinesPlan& plan,
                                      int64_t documents) {
  std::vector<DocumentRange> ranges(1);
  if (documents <= plan.documentsPerStatement) return ranges;
  std::vector<std::string> starts;
  const auto outcome = services.Stream(
      Channel::kDirect, RangeStartsStatement(period, plan.documentsPerStatement), {}, [&](const platform::sql::StreamRecord& r) {
        starts.emplace_back(r.Bytes(0));
        return true;
      });
  if (!platform::sql::Completed(outcome) || starts.size() < 2) return ranges;
  ranges.assign(starts.size(), {});
  for (size_t i = 0; i < starts.size(); ++i) {
    // The first range is open below and the last above, so that every
    // document falls in one range whatever the starts are.
    if (i > 0) ranges[i].hasStart = true, ranges[i].start = starts[i];
    if (i + 1 < starts.size()) ranges[i].hasEnd = true, ranges[i].end = starts[i + 1];
  }
  return ranges;
}

Statement LinesStatement(const Statement& period, const std::string& detailTable, const LinesPlan& plan,
                         const DocumentRange& range, const std::string& charset, const LinesExtra& extra) {
  const std::string columns = SelectedColumns(extra);
  if (plan.join == LinesPlan::Join::kByMasterKey) {
    Statement s("select straight_join " + columns + " from ");
    s.Sql(detailTable).Sql(" l join (").Append(period).Sql(") m on l.`单据号`=m.`单据号`");
    return LineCondition(s, extra, " where ");
  }
  // The limit keeps the derived table materialised, with a key the join
  // can use, whatever indexes the host's tables have.
  Statement documents("(select coalesce(p.`单据号`,'') as `单据号`");
  if (!extra.dateField.empty()) documents.Sql(", p.`" + extra.dateField + "`");
  documents.Sql(" from (").Append(period).Sql(") p");
  RangeCondition(documents, "coalesce(p.`单据号`,'')", range, charset);
  documents.Sql(" limit 18446744073709551615) m");
  if (plan.join == LinesPlan::Join::kByDetailKey) {
    Statement s("select " + columns + " from ");
    s.Append(documents).Sql(" join ").Sql(detailTable).Sql(" l on l.`单据号`=m.`单据号`");
    return LineCondition(s, extra, " where ");
  }
  // A line of the range's documents lies in the range itself (equal under
  // the collation), so the condition on the lines drops only other lines.
  Statement s("select straight_join " + columns + " from ");
  s.Sql(detailTable).Sql(" l join ").Append(documents).Sql(" on l.`单据号`=m.`单据号`");
  return LineCondition(s, extra, RangeCondition(s, "l.`单据号`", range, charset));
}

}  // namespace stocktake::batched
