// The by-location and by-goods-number counts in one streamed statement per
// direction (per thousand picked values): the picked values travel as a
// derived table of string values joined to the lines, so the server matches
// each of them under the column's collation exactly as `field = value`
// does, and each value's lines arrive in the order that statement returns
// them, which the truncating running sum depends on.
#include <algorithm>
#include <charconv>

#include "host/host_services.h"
#include "module/module_globals.h"
#include "platform/sql_connection.h"
#include "platform/sqlaccess/sqlaccess.h"
#include "stocktake/fast_statement_stream.h"
#include "stocktake/fast_statistics.h"
#include "stocktake/fast_tally.h"
#include "stocktake/location_goods_counts.h"
#include "stocktake/quantity_rules.h"
#include "ui/busy_feedback.h"

namespace stocktake {
namespace {

using platform::sql::Statement;
using platform::sql::StreamEnd;
using platform::sql::StreamRecord;

constexpr size_t kValuesPerStatement = 1000;
constexpr int64_t kReportEvery = 8192;

enum class SumsEnd { kDone, kCancelled, kFailed };

// select d.k, l.`数量` from (select 0 as k, v0 as v union all select 1, v1 ...) d
//   join <table> l on l.`<field>`=d.v
Statement SumsStatement(const std::string& table, const char* field,
                        const std::vector<std::string>& values, size_t first, size_t last) {
  Statement s("select d.k, l.`数量` from (select 0 as k, ");
  s.Value(values[first]).Sql(" as v");
  for (size_t i = first + 1; i < last; ++i)
    s.Sql(" union all select ").Sql(std::to_string(i - first)).Sql(", ").Value(values[i]);
  s.Sql(") d join ").Sql(table).Sql(" l on l.`").Sql(field).Sql("`=d.v");
  return s;
}

// sums[i] := the quantity sum of the lines of `table` whose `field` equals
// values[i], as QuantitySum adds them up record by record.
SumsEnd SumPerValue(Channel channel, const std::string& table, const char* field,
                    const std::vector<std::string>& values, std::vector<int32_t>& sums,
                    int64_t& records, const RunProgress& progress) {
  MYSQL* connection = sqlaccess_connection(Globals().Connection);
  if (!connection) return SumsEnd::kFailed;
  const std::string charset = platform::sql::ConnectionCharset(connection);
  sums.assign(values.size(), 0);
  for (size_t first = 0; first < values.size(); first += kValuesPerStatement) {
    if (!progress.Continue(records)) return SumsEnd::kCancelled;
    const size_t last = std::min(values.size(), first + kValuesPerStatement);
    bool cancelled = false, unreadable = false;
    const auto outcome = StreamStatement(
        channel, SumsStatement(table, field, values, first, last).Encode(charset), {},
        [&](const StreamRecord& r) {
          const std::string_view k = r.Bytes(0);
          size_t index = 0;
          const auto parsed = std::from_chars(k.data(), k.data() + k.size(), index);
          if (parsed.ec != std::errc() || first + index >= last) {
            unreadable = true;
            return false;
          }
          int32_t& sum = sums[first + index];
          sum = AddQuantity(sum, fast::QuantityOfBytes(r.Bytes(1), charset));
          if (++records % kReportEvery == 0) {
            ui::KeepPainted();
            cancelled = !progress.Continue(records);
          }
          return !cancelled;
        });
    if (cancelled) return SumsEnd::kCancelled;
    if (unreadable || outcome.end != StreamEnd::kComplete) return SumsEnd::kFailed;
  }
  return SumsEnd::kDone;
}

}  // namespace

FastRunOutcome FastCountLocations(const RunProgress& progress) {
  ModuleGlobals& g = Globals();
  std::vector<int32_t> in, out;
  int64_t records = 0;
  SumsEnd end = SumPerValue(Channel::kDirect, g.DetailTable, "货位", g.LocationNos, in, records, progress);
  if (end == SumsEnd::kDone)
    end = SumPerValue(Channel::kHost, g.ExtraDetailTable, "货位", g.LocationNos, out, records, progress);
  switch (end) {
    case SumsEnd::kCancelled:
      return FastRunOutcome::kCancelled;
    case SumsEnd::kFailed:
      // Statement by statement, where a failure costs one location only.
      CountLocations();
      return FastRunOutcome::kRows;
    case SumsEnd::kDone:
      break;
  }
  g.LocationInQty = std::move(in);
  g.LocationOutQty = std::move(out);
  return FastRunOutcome::kRows;
}

FastRunOutcome FastCountGoodsQuantities(const RunProgress& progress) {
  ModuleGlobals& g = Globals();
  std::vector<int32_t> in, out;
  int64_t records = 0;
  host::Breadcrumb("1001_053_1001_017");
  SumsEnd end = SumPerValue(Channel::kDirect, g.DetailTable, "商品编号", g.GoodsNos, in, records, progress);
  if (end == SumsEnd::kDone)
    end = SumPerValue(Channel::kDirect, g.ExtraDetailTable, "商品编号", g.GoodsNos, out, records, progress);
  switch (end) {
    case SumsEnd::kCancelled:
      return FastRunOutcome::kCancelled;
    case SumsEnd::kFailed:
      // Statement by statement, where a failed statement keeps one entry's
      // previous quantity.
      CountGoodsQuantities();
      return FastRunOutcome::kRows;
    case SumsEnd::kDone:
      break;
  }
  g.GoodsInQty = std::move(in);
  g.GoodsOutQty = std::move(out);
  return FastRunOutcome::kRows;
}

}  // namespace stocktake
