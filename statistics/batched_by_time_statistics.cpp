// The by-time branch in four streamed statements: each period statement as
// it stands, and for each side one statement joining the period's documents
// to their lines on the server. One read serves both the collection and the
// quantities.
#include <algorithm>

#include "statistics/by_time_statistics.h"
#include "statistics/document_numbers.h"
#include "statistics/lines_plan.h"
#include "statistics/statement_stream.h"
#include "statistics/batched_statistics.h"
#include "statistics/batched_tally.h"
#include "statistics/quantity_rules.h"

namespace stocktake {
namespace {

using platform::sql::Statement;
using platform::sql::StreamFields;
using platform::sql::StreamRecord;

struct Tally {
  Tally(const std::string& charset, QuantityRule rule) : charset(charset), rule(rule), goods(charset) {}
  std::string charset;
  QuantityRule rule;
  batched::GoodsTexts goods;
  // Per goods id: the document it first occurs in (documents of both sides
  // numbered in collection order), and its totals.
  std::vector<int64_t> firstDocument;
  std::vector<QuantityTotal> in, out;
  batched::DocumentDates dates;  // per document index
  int64_t records = 0;
};

enum class SideEnd { kDone, kCancelled, kStatementByStatement };

SideEnd ReadSide(const Context& context, const StatisticsSide& side, Tally& t,
                 StatementLog& log) {
  // Document number bytes -> index of its first document; a number that
  // occurs again adds its lines again but can never be a first occurrence.
  batched::DocumentNumbers documents;
  int64_t periodRecords = 0;
  int dateField = -1, docField = -1;
  bool cancelled = false;
  const auto period = StreamStatement(
      context, side.collectPeriodChannel, side.period,
      [&](const StreamFields& f) {
        dateField = f.Index(side.dateField);
        docField = f.Index("单据号");
        return true;
      },
      [&](const StreamRecord& r) {
        ++periodRecords;
        if (documents.Add(r.Bytes(docField), static_cast<uint32_t>(t.dates.size())))
          t.dates.Append(DocumentDate(side, batched::TextOf(r.Bytes(dateField), t.charset)));
        cancelled = !CountStreamedRecord(context, t.records);
        return !cancelled;
      },
      log);
  if (cancelled) return SideEnd::kCancelled;
  if (!platform::sql::Completed(period)) return SideEnd::kStatementByStatement;
  context.services->Breadcrumb(RunMark::kStatisticsRun);
  if (documents.empty()) return SideEnd::kDone;
  if (!context.services->ReportProgress(t.records)) return SideEnd::kCancelled;

  if (!context.services->Charset()) return SideEnd::kStatementByStatement;
  const batched::LinesPlan plan = batched::ChooseLinesPlan(
      batched::ProbeLinesTables(*context.services, side.detailTable, side.masterTable), periodRecords);
  const auto readLine = [&](const StreamRecord& r) {
        cancelled = !CountStreamedRecord(context, t.records);
        const int64_t doc = documents.Find(r.Bytes(0));
        const std::string_view goods = r.Bytes(1);
        // A line without goods number is collected nowhere and counted for
        // no row; a document the period statement did not return (the table
        // changed in between) is not part of this run.
        if (goods.empty() || doc == batched::DocumentNumbers::kAbsent) return !cancelled;
        const int id = t.goods.Id(goods);
        if (static_cast<size_t>(id) >= t.firstDocument.size()) {
          t.firstDocument.resize(id + 1, -1);
          t.in.resize(id + 1, QuantityTotal(t.rule));
          t.out.resize(id + 1, QuantityTotal(t.rule));
        }
        int64_t& first = t.firstDocument[id];
        if (first < 0 || doc < first) first = doc;
        batched::AddQuantityBytes((side.incoming ? t.in : t.out)[id], r.Bytes(2), t.charset);
        return !cancelled;
      };
  for (const batched::DocumentRange& range : batched::LineRanges(*context.services, side.period, plan, periodRecords)) {
    if (!context.services->ReportProgress(t.records)) return SideEnd::kCancelled;
    const auto lines = StreamStatement(
        context, side.collectLinesChannel,
        batched::LinesStatement(side.period, side.detailTable, plan, range, t.charset), {}, readLine, log);
    if (cancelled) return SideEnd::kCancelled;
    if (!platform::sql::Completed(lines)) return SideEnd::kStatementByStatement;
  }
  if (side.breadcrumbAfterCollectedLines) context.services->Breadcrumb(RunMark::kStatisticsRun);
  return SideEnd::kDone;
}

// Whether the server's `l.单据号 = m.单据号` compares what the reference
// branch's `单据号 = value` compares: both columns of one collation, in the
// connection's character set (so the value's round trip through the module
// changes nothing).
// The probe goes to the direct channel, unseen: it is no statement of the
// branch, and a probe that fails only means the reference branch runs.
bool JoinMatchesLikeValues(RunServices& services, const std::string& detailTable,
                           const std::string& masterTable) {
  const auto probe = services.Run(
      Channel::kDirect,
      Statement("select (select collation(`单据号`) from ")
          .Sql(detailTable)
          .Sql(" limit 1) as dc, (select charset(`单据号`) from ")
          .Sql(detailTable)
          .Sql(" limit 1) as ds, (select collation(`单据号`) from ")
          .Sql(masterTable)
          .Sql(" limit 1) as mc, (select charset(`单据号`) from ")
          .Sql(masterTable)
          .Sql(" limit 1) as ms, charset(")
          .Value("")
          .Sql(") as vs"));
  if (!probe.hasRows() || probe.rows().RecordCount() != 1) return false;
  const auto& r = probe.rows();
  const std::string dc = r.Text(0, "dc"), ds = r.Text(0, "ds"), mc = r.Text(0, "mc"),
                    ms = r.Text(0, "ms"), vs = r.Text(0, "vs");
  // An empty table matches nothing either way.
  if (dc.empty() || mc.empty()) return true;
  return dc == mc && ds == vs && ms == vs;
}

// The statement-by-statement count, from the start: what the batched form
// could not promise to match. The batched statement that failed first stays
// the run's first failure.
StockRows StatementByStatement(const Context& context, const DateRange& range,
                               const StatementLog& batched) {
  StockRows rows = ByTimeStatementByStatement(context, range);
  if (batched.firstFailure) rows.firstFailure = batched.firstFailure;
  return rows;
}


}  // namespace

platform::Result<StockRows> RunByTime(const Context& context, const DateRange& range) {
  const std::optional<std::string> charset = context.services->Charset();
  StatementLog log;
  if (!charset ||
      !JoinMatchesLikeValues(*context.services, context.detailTable, context.masterTable) ||
      !JoinMatchesLikeValues(*context.services, context.extraDetailTable, context.extraMasterTable))
    return WithinRange(StatementByStatement(context, range, log), STOCKTAKE_TR_TEXT("商品"));

  Tally t(*charset, context.quantityRule);
  for (const StatisticsSide& side : StatisticsSides(context, range)) {
    switch (ReadSide(context, side, t, log)) {
      case SideEnd::kDone:
        break;
      case SideEnd::kCancelled:
        return platform::Error::Cancelled(STOCKTAKE_TR("统计已取消"));
      case SideEnd::kStatementByStatement:
        return WithinRange(StatementByStatement(context, range, log), STOCKTAKE_TR_TEXT("商品"));
    }
  }
  StockRows result;
  if (t.goods.size() == 0) return result;
  // Collection order: by first document, and the goods first seen in one
  // document by their bytes, whatever order the server read the lines in.
  std::vector<int> order(t.goods.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    if (t.firstDocument[a] != t.firstDocument[b]) return t.firstDocument[a] < t.firstDocument[b];
    return t.goods.Text(a) < t.goods.Text(b);
  });

  // The rows, then their quantities, on what was read, with the breadcrumbs
  // of the statement-by-statement count.
  context.services->Breadcrumb(RunMark::kTimeKeysBuilt);
  result.rows.reserve(order.size());
  for (int id : order) {
    StockRow row;
    row.key = t.goods.Text(id);
    row.date = t.dates.Date(static_cast<uint32_t>(t.firstDocument[id]));
    row.in = t.in[id].value();
    row.out = t.out[id].value();
    row.inOverflowed = t.in[id].overflowed();
    row.outOverflowed = t.out[id].overflowed();
    result.rows.push_back(std::move(row));
  }
  context.services->Breadcrumb(RunMark::kTimeQuantitiesCounted);
  return WithinRange(std::move(result), STOCKTAKE_TR_TEXT("商品"));
}

}  // namespace stocktake
