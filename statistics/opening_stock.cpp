#include "statistics/opening_stock.h"

#include <functional>
#include <set>

#include "statistics/document_numbers.h"
#include "statistics/lines_plan.h"
#include "statistics/statement_stream.h"
#include "statistics/batched_tally.h"
#include "statistics/quantity_rules.h"
#include "statistics/server_keys.h"
#include "statistics/streamed_texts.h"

namespace stocktake {
namespace {

using platform::sql::Statement;
using platform::sql::StreamRecord;

// The period statement's date condition turned round: before the first day.
Statement& BeforeFirstDay(Statement& s, const StatisticsSide& side, const std::string& firstDay) {
  if (side.dayOnly)
    s.Sql(" DATE_FORMAT(`").Sql(side.dateField).Sql("`,'%Y-%m-%d')<'");
  else
    s.Sql(" `").Sql(side.dateField).Sql("`<'");
  return s.Sql(firstDay).Sql("'");
}

// The earlier documents' numbers, each once under the column's collation
// (twins and repeats are one document here, as a line counts once however
// many earlier documents its number equals).
Statement EarlierDocuments(const StatisticsSide& side, const std::string& firstDay) {
  Statement s("select distinct `单据号` from ");
  s.Sql(side.masterTable).Sql(" where `单据号` is not null and");
  return BeforeFirstDay(s, side, firstDay);
}

// With a filter (a stock card's item, at its location) only a few lines
// count: they are found by the filter and each one's document looked up.
Statement FilteredLinesBefore(const StatisticsSide& side, const std::string& firstDay, const LineFilter& filter) {
  Statement s("select `单据号`, `商品编号`, `数量` from ");
  s.Sql(side.detailTable).Sql(" where `单据号` in (select `单据号` from ").Sql(side.masterTable).Sql(" where");
  BeforeFirstDay(s, side, firstDay).Sql(") and ");
  return s.Append(LineFilterCondition(filter));
}

Statement EarlierDocumentCount(const StatisticsSide& side, const std::string& firstDay) {
  Statement s("select count(*) as n from ");
  s.Sql(side.masterTable).Sql(" where");
  return BeforeFirstDay(s, side, firstDay);
}

// The earlier documents' numbers as the server compares them (server_keys.h),
// and every line with its number's key: matched in the module, the lines
// are read once and no statement holds a table of numbers.
Statement EarlierDocumentKeys(const StatisticsSide& side, const KeyRule& rule, const std::string& firstDay) {
  Statement s("select ");
  s.Append(KeyExpression(rule, Statement("`单据号`"))).Sql(" from ").Sql(side.masterTable);
  s.Sql(" where `单据号` is not null and");
  return BeforeFirstDay(s, side, firstDay);
}

Statement LinesWithKeys(const StatisticsSide& side, const KeyRule& rule) {
  Statement s("select ");
  s.Append(KeyExpression(rule, Statement("`单据号`"))).Sql(", `商品编号`, `数量` from ").Sql(side.detailTable);
  return s.Sql(" where `单据号` is not null");
}

// How the earlier documents' lines are read, chosen from what the server
// says of the tables, so that the history costs about one read of the lines
// whatever its length, the keys and the server's room for temporary tables:
//   - a short history on lines keyed by `单据号`: its documents' lines by
//     that key (the numbers in ranges that fit the server's memory);
//   - otherwise, where both tables' numbers compare under one rule, every
//     line once with its number's key, matched against the earlier
//     documents' keys in the module;
//   - else the lines against a table of the earlier documents' numbers, in
//     ranges of numbers that each fit the server's memory.
struct OpeningPlan {
  enum class Form { kByLinesKey, kByServerKeys, kInRanges };
  Form form = Form::kInRanges;
  batched::LinesPlan lines;
  KeyRule rule;
  int64_t documents = 0;
};

platform::Result<int64_t> CountEarlierDocuments(const Context& context, const StatisticsSide& side,
                                                const std::string& firstDay) {
  int64_t count = 0;
  platform::Status status = StreamTexts(context, EarlierDocumentCount(side, firstDay), 1,
                                        [&](const std::vector<std::string>& r) {
                                          count = std::strtoll(r[0].c_str(), nullptr, 10);
                                        });
  if (!status.ok()) return status.error();
  return count;
}

platform::Result<OpeningPlan> ChooseOpeningPlan(const Context& context, const StatisticsSide& side,
                                                const std::string& firstDay) {
  OpeningPlan plan;
  batched::LinesTables tables = batched::ProbeLinesTables(*context.services, side.detailTable, side.masterTable);
  auto documents = CountEarlierDocuments(context, side, firstDay);
  if (!documents.ok()) return documents.error();
  plan.documents = *documents;
  // The join by the master's key counts a line once for every twin of its
  // number there; the numbers' table is distinct.
  tables.masterKey = false;
  plan.lines = batched::ChooseLinesPlan(tables, plan.documents);
  if (plan.lines.join == batched::LinesPlan::Join::kByDetailKey) {
    plan.form = OpeningPlan::Form::kByLinesKey;
    return plan;
  }
  auto master = ReadKeyRule(context, side.masterTable, "单据号");
  if (!master.ok()) return master.error();
  auto detail = ReadKeyRule(context, side.detailTable, "单据号");
  if (!detail.ok()) return detail.error();
  if (master->charset == detail->charset && master->collation == detail->collation &&
      master->padSpace == detail->padSpace) {
    plan.form = OpeningPlan::Form::kByServerKeys;
    plan.rule = *master;
  }
  return plan;
}

// Adds up one side's earlier lines per goods item.
class OpeningTally {
 public:
  OpeningTally(const Context& context, const std::string& charset)
      : context_(context), charset_(charset), goods_(charset) {}

  // Streams `statement`; `matches(record)` says whether a line counts, its
  // goods number and quantity in fields 1 and 2.
  platform::Status Read(const Statement& statement, bool incoming,
                        const std::function<bool(const StreamRecord&)>& matches) {
    return Stream(statement, [&](const StreamRecord& r) {
      const std::string_view number = r.Bytes(1);
      // A line without goods number is nobody's stock.
      if (number.empty() || (matches && !matches(r))) return;
      const int id = goods_.Id(number);
      if (static_cast<size_t>(id) >= sums_.size()) sums_.resize(id + 1, QuantityTotal(context_.quantityRule));
      batched::CountQuantityBytes(sums_[id], r.Bytes(2), charset_, !incoming);
    });
  }

  // Streams the keys of `statement`'s first field into `keys`.
  platform::Status ReadKeys(const Statement& statement, batched::DocumentNumbers& keys) {
    return Stream(statement, [&](const StreamRecord& r) { keys.Add(r.Bytes(0), 0); });
  }

  platform::Result<StockByGoods> Opening() const {
    StockByGoods opening;
    for (size_t id = 0; id < sums_.size(); ++id) {
      const std::string& number = goods_.Text(static_cast<int>(id));
      if (sums_[id].overflowed()) return QuantityOutOfRange(STOCKTAKE_TR_TEXT("商品"), number, STOCKTAKE_TR_TEXT("期初数量"));
      opening.emplace(number, sums_[id].value());
    }
    return opening;
  }

 private:
  const Context& context_;
  const std::string& charset_;
  batched::GoodsTexts goods_;
  std::vector<QuantityTotal> sums_;
  int64_t records_ = 0;
  StatementLog log_;

  // `take` for every record of `statement`, the run kept responsive and
  // cancellable between them.
  platform::Status Stream(const Statement& statement, const std::function<void(const StreamRecord&)>& take) {
    if (!context_.services->ReportProgress(records_)) return platform::Error::Cancelled(STOCKTAKE_TR("盘点已取消"));
    bool cancelled = false;
    const auto outcome = StreamStatement(
        context_, Channel::kDirect, statement, {},
        [&](const StreamRecord& r) {
          take(r);
          cancelled = !CountStreamedRecord(context_, records_);
          return !cancelled;
        },
        log_);
    if (cancelled) return platform::Error::Cancelled(STOCKTAKE_TR("盘点已取消"));
    if (!outcome) return StatementFailed(statement, outcome.error());
    return platform::Status::Ok();
  }
};

platform::Status ReadSide(const Context& context, const StatisticsSide& side, const std::string& firstDay,
                          const LineFilter& filter, const std::string& charset, OpeningTally& tally) {
  if (!filter.empty()) return tally.Read(FilteredLinesBefore(side, firstDay, filter), side.incoming, {});
  auto plan = ChooseOpeningPlan(context, side, firstDay);
  if (!plan.ok()) return plan.error();
  if (plan->documents == 0) return platform::Status::Ok();
  if (plan->form == OpeningPlan::Form::kByServerKeys) {
    batched::DocumentNumbers earlier;
    platform::Status status = tally.ReadKeys(EarlierDocumentKeys(side, plan->rule, firstDay), earlier);
    if (!status.ok() || earlier.empty()) return status;
    // A document's lines mostly lie together in the table's order: the last
    // number's answer serves the lines after it.
    std::string lastKey;
    bool lastEarlier = false, any = false;
    return tally.Read(LinesWithKeys(side, plan->rule), side.incoming, [&](const StreamRecord& r) {
      const std::string_view key = r.Bytes(0);
      if (!any || key != lastKey) {
        lastKey.assign(key);
        lastEarlier = earlier.Find(key) != batched::DocumentNumbers::kAbsent;
        any = true;
      }
      return lastEarlier;
    });
  }
  const Statement documents = EarlierDocuments(side, firstDay);
  for (const batched::DocumentRange& part : batched::LineRanges(*context.services, documents, plan->lines, plan->documents)) {
    platform::Status status =
        tally.Read(batched::LinesStatement(documents, side.detailTable, plan->lines, part, charset), side.incoming, {});
    if (!status.ok()) return status;
  }
  return platform::Status::Ok();
}

}  // namespace

platform::Result<StockByGoods> OpeningStock(const Context& context, const DateRange& range,
                                            const LineFilter& filter) {
  const std::optional<std::string> connected = context.services->Charset();
  if (!connected) return platform::Error::Unavailable(STOCKTAKE_TR("没有数据库连接"));
  const std::string charset = *connected;
  OpeningTally tally(context, charset);
  for (const StatisticsSide& side : StatisticsSides(context, range)) {
    platform::Status status = ReadSide(context, side, range.from, filter, charset, tally);
    if (!status.ok()) return status.error();
  }
  return tally.Opening();
}

int64_t OpeningOf(const StockByGoods& opening, const std::string& goodsNo) {
  const auto found = opening.find(goodsNo);
  return found == opening.end() ? 0 : found->second;
}

platform::Status CheckClosingStock(const StockByGoods& opening, const std::vector<StockRow>& rows,
                                   QuantityRule rule) {
  for (const StockRow& row : rows) {
    if (ClosingStock(OpeningOf(opening, row.key), row, rule).overflowed) return QuantityOutOfRange(STOCKTAKE_TR_TEXT("商品"), row.key, STOCKTAKE_TR_TEXT("期末数量"));
  }
  return platform::Status::Ok();
}

std::vector<StockRow> UnmovedGoods(const StockByGoods& opening, const std::vector<StockRow>& rows) {
  std::set<std::string> moved;
  for (const StockRow& r : rows) moved.insert(r.key);
  std::vector<StockRow> unmoved;
  for (const auto& [goods, quantity] : opening)
    if (quantity != 0 && !moved.count(goods)) unmoved.push_back({goods, "", "", 0, 0});
  return unmoved;
}

}  // namespace stocktake
