// The by-location and by-goods-number counts in one streamed statement per
// direction. The server matches every picked value under the column's
// collation exactly as `field = value` does; the lines' order does not
// matter to their total. Two forms:
//   - a few values: `where field in (values)`, which the optimizer can plan
//     from the values themselves (often one scan beats many look-ups), with
//     field(l.field, values) naming the first value each line equals; the
//     values equal to one another under the column's collation are asked of
//     the server once, so a line counts for every value it matches;
//   - many values (FIELD compares one by one): `where field in (values)`
//     with each line's key under the column's collation (server_keys.h),
//     a thousand values per statement at most.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "statistics/statement_stream.h"
#include "statistics/batched_statistics.h"
#include "statistics/batched_tally.h"
#include "statistics/location_goods_counts.h"
#include "statistics/quantity_rules.h"
#include "statistics/server_keys.h"
#include "statistics/statistics_sides.h"

namespace stocktake {
namespace {

using platform::sql::Statement;
using platform::sql::StreamRecord;

constexpr size_t kValuesPerStatement = 1000;
constexpr size_t kMostValuesForList = 64;

enum class SumsEnd { kDone, kCancelled, kFailed };

// Adds one line's quantity to the total of value `index`.
void AddLine(std::vector<QuantityTotal>& sums, size_t index, std::string_view quantity,
             const std::string& charset) {
  batched::AddQuantityBytes(sums[index], quantity, charset);
}

// The whole text as an index; nullopt for any other text.
std::optional<size_t> ReadIndex(std::string_view text) {
  size_t index = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), index);
  if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return std::nullopt;
  return index;
}

bool IsPlainName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Streams the lines `s` selects: `addLine` adds one line's quantity where
// it belongs, false for a line that is none of the values asked for, which
// ends the statement as failed.
template <typename AddLineOf>
SumsEnd StreamLines(const Context& context, Channel channel, const Statement& s, AddLineOf addLine,
                    int64_t& records, StatementLog& log) {
  bool cancelled = false, unreadable = false;
  const auto outcome = StreamStatement(context, channel, s, {}, [&](const StreamRecord& r) {
    if (!addLine(r)) {
      unreadable = true;
      return false;
    }
    cancelled = !CountStreamedRecord(context, records);
    return !cancelled;
  }, log);
  if (cancelled) return SumsEnd::kCancelled;
  if (unreadable || !platform::sql::Completed(outcome)) return SumsEnd::kFailed;
  return SumsEnd::kDone;
}

Statement& ValueList(Statement& s, const std::vector<std::string>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) s.Sql(",");
    s.Value(values[i]);
  }
  return s;
}

// For each value, the 1-based index of the first value it equals under the
// column's collation (itself, or an earlier twin). nullopt when the server
// could not tell; an empty vector when the table has no line at all.
std::optional<std::vector<size_t>> FirstEqualValues(RunServices& services, const std::string& table,
                                                    const char* field,
                                                    const std::vector<std::string>& values) {
  const auto column = services.Run(
      Channel::kDirect, Statement("select collation(`").Sql(field).Sql("`) as c, charset(`").Sql(field).Sql(
                      "`) as s from ").Sql(table).Sql(" limit 1"));
  if (!column.hasRows()) return std::nullopt;
  if (column.rows().RecordCount() == 0) return std::vector<size_t>();
  const std::string collation = column.rows().Text(0, "c"), charset = column.rows().Text(0, "s");
  if (!IsPlainName(collation) || !IsPlainName(charset)) return std::nullopt;
  Statement s("select ");
  for (size_t k = 0; k < values.size(); ++k) {
    if (k) s.Sql(", ");
    s.Sql("field(convert(").Value(values[k]).Sql(" using " + charset + ") collate " + collation + ", ");
    ValueList(s, values).Sql(") as `" + std::to_string(k) + "`");
  }
  const auto classes = services.Run(Channel::kDirect, s);
  if (!classes.hasRows() || classes.rows().RecordCount() != 1) return std::nullopt;
  std::vector<size_t> first(values.size());
  for (size_t k = 0; k < values.size(); ++k) {
    const std::optional<size_t> index = ReadIndex(classes.rows().Text(0, std::to_string(k)));
    if (!index || *index < 1 || *index > k + 1) return std::nullopt;
    first[k] = *index;
  }
  return first;
}

// The list form: select field(l.f, values), l.`数量` from <table> l where l.f in (values)
SumsEnd SumFromList(const Context& context, Channel channel, const std::string& charset,
                    const StatisticsSide& side, const char* field,
                    const std::vector<std::string>& values, std::vector<QuantityTotal>& sums,
                    int64_t& records, StatementLog& log) {
  const std::string& table = side.detailTable;
  const auto first = FirstEqualValues(*context.services, table, field, values);
  if (!first) return SumsEnd::kFailed;
  if (first->empty()) return SumsEnd::kDone;  // no line to count
  // Values by the first value they equal: a line counts for all of them.
  std::vector<std::vector<size_t>> twins(values.size() + 1);
  for (size_t k = 0; k < values.size(); ++k) twins[(*first)[k]].push_back(k);
  const std::string f = std::string("`") + field + "`";
  Statement s("select field(l." + f + ", ");
  ValueList(s, values).Sql("), l.`数量` from ").Sql(table).Sql(" l where l." + f + " in (");
  ValueList(s, values).Sql(")").Append(AsOfCondition(context, side, "l."));
  return StreamLines(context, channel, s, [&](const StreamRecord& r) {
    const std::optional<size_t> index = ReadIndex(r.Bytes(0));
    if (!index || *index < 1 || *index > values.size()) return false;
    for (size_t k : twins[*index]) AddLine(sums, k, r.Bytes(1), charset);
    return true;
  }, records, log);
}

// The many-values form: select <key of l.field>, l.`数量` from <table> l
// where l.field in (values), planned as the list form is; each line's values
// are those of its key (server_keys.h), so a line counts for every value it
// equals under the column's collation. (A derived table of the values is
// joined by comparing each line with every value where the lines have no
// key.)
SumsEnd SumByKeys(const Context& context, Channel channel, const std::string& charset,
                  const StatisticsSide& side, const char* field, const std::vector<std::string>& values,
                  std::vector<QuantityTotal>& sums, int64_t& records, StatementLog& log) {
  const std::string& table = side.detailTable;
  const auto rule = ReadKeyRule(context, table, field);
  if (!rule.ok()) return SumsEnd::kFailed;
  const auto keys = ServerKeys(context, *rule, values);
  const auto budget = StatementBudget(context);
  if (!keys.ok() || !budget.ok()) return SumsEnd::kFailed;
  batched::BytesMap<std::vector<size_t>> valuesOfKey;
  for (size_t k = 0; k < values.size(); ++k) valuesOfKey[(*keys)[k]].push_back(k);
  const std::string f = std::string("l.`") + field + "`";
  for (const auto& batch : StatementBatches(values, *budget, 1, kValuesPerStatement)) {
    // Plain names, not a structured binding: the lambda below captures them
    // (Clang before 16 refuses to capture a binding).
    const size_t first = batch.first, last = batch.second;
    if (!context.services->ReportProgress(records)) return SumsEnd::kCancelled;
    Statement s("select ");
    s.Append(KeyExpression(*rule, Statement(f))).Sql(", l.`数量` from ").Sql(table).Sql(" l where " + f + " in (");
    for (size_t k = first; k < last; ++k) {
      if (k > first) s.Sql(",");
      s.Value(values[k]);
    }
    s.Sql(")").Append(AsOfCondition(context, side, "l."));
    const SumsEnd end = StreamLines(context, channel, s, [&](const StreamRecord& r) {
      const auto found = valuesOfKey.find(r.Bytes(0));
      // A line the list matched is one of its values'; anything else means
      // the server compared otherwise than its keys say.
      if (found == valuesOfKey.end()) return false;
      for (size_t k : found->second)
        if (k >= first && k < last) AddLine(sums, k, r.Bytes(1), charset);
      return true;
    }, records, log);
    if (end != SumsEnd::kDone) return end;
  }
  return SumsEnd::kDone;
}

// sums[i] := the quantity total of the lines of `table` whose `field`
// equals values[i], as QuantitySum adds them up.
SumsEnd SumPerValue(const Context& context, Channel channel, const StatisticsSide& side,
                    const char* field, const std::vector<std::string>& values,
                    std::vector<QuantityTotal>& sums, int64_t& records, StatementLog& log) {
  const std::optional<std::string> connected = context.services->Charset();
  if (!connected) return SumsEnd::kFailed;
  const std::string& charset = *connected;
  sums.assign(values.size(), QuantityTotal(context.quantityRule));
  if (values.empty()) return SumsEnd::kDone;
  if (!context.services->ReportProgress(records)) return SumsEnd::kCancelled;
  if (values.size() <= kMostValuesForList)
    return SumFromList(context, channel, charset, side, field, values, sums, records, log);
  return SumByKeys(context, channel, charset, side, field, values, sums, records, log);
}

using CountByStatements = void (*)(const Context&, std::vector<StockRow>&, StatementLog&);

// The sums of `field` per picked row on each side, stored in the rows only
// when both are whole. Where a batched statement fails, `countByStatements`
// does the whole count again statement by statement, where a failure costs
// one entry only.
platform::Result<StockRows> CountBothSides(const Context& context, const char* field,
                                           Channel StatisticsSide::*channel,
                                           const std::vector<StockRow>& picked,
                                           CountByStatements countByStatements) {
  std::vector<std::string> values;
  values.reserve(picked.size());
  for (const StockRow& row : picked) values.push_back(row.key);
  StatementLog log;
  StockRows result;
  result.rows = picked;
  std::vector<QuantityTotal> sums[2];
  int64_t records = 0;
  SumsEnd end = SumsEnd::kDone;
  const auto sides = StatisticsSides(context);
  for (size_t s = 0; s < sides.size() && end == SumsEnd::kDone; ++s)
    end = SumPerValue(context, sides[s].*channel, sides[s], field, values, sums[s],
                      records, log);
  switch (end) {
    case SumsEnd::kCancelled:
      return platform::Error::Cancelled(STOCKTAKE_TR("统计已取消"));
    case SumsEnd::kFailed:
      countByStatements(context, result.rows, log);
      break;
    case SumsEnd::kDone:
      for (size_t i = 0; i < result.rows.size(); ++i) {
        result.rows[i].in = sums[0][i].value();
        result.rows[i].out = sums[1][i].value();
        result.rows[i].inOverflowed = sums[0][i].overflowed();
        result.rows[i].outOverflowed = sums[1][i].overflowed();
      }
      break;
  }
  result.failedStatements = log.failed;
  result.firstFailure = log.firstFailure;
  return result;
}

}  // namespace

platform::Result<StockRows> CountLocations(const Context& context, const std::vector<StockRow>& picked) {
  return WithinRange(CountBothSides(context, "货位", &StatisticsSide::locationChannel, picked,
                                    &CountLocationsStatementByStatement),
                     STOCKTAKE_TR_TEXT("货位"));
}

platform::Result<StockRows> CountGoods(const Context& context, const std::vector<StockRow>& picked) {
  context.services->Breadcrumb(RunMark::kGoodsCounted);
  // A failed statement of the statement-by-statement count keeps that
  // entry's previous quantity.
  return WithinRange(CountBothSides(context, "商品编号", &StatisticsSide::goodsChannel, picked,
                                    &CountGoodsStatementByStatement),
                     STOCKTAKE_TR_TEXT("商品"));
}

}  // namespace stocktake
