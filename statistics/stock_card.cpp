#include "statistics/stock_card.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "statistics/lines_plan.h"
#include "statistics/opening_stock.h"
#include "statistics/quantity_rules.h"
#include "statistics/streamed_texts.h"

namespace stocktake {
namespace {

using platform::sql::Statement;

// The fields every card statement reads, in this order.
enum Field { kDocument, kGoods, kQuantity, kDate, kLocation, kFieldCount };

// By time: the period's lines as the by-time count joins them, of the
// filter's goods item (the server's match, a superset of the exact one).
Statement PeriodLines(const StatisticsSide& side, const CardOf& of, const batched::LinesTables& tables,
                      const std::string& charset) {
  batched::LinesPlan plan;
  // One item's lines are few: found by their own key where the lines have
  // one, each looked up in the master's key, or else in the period's
  // documents held by the server; one statement either way.
  plan.join = tables.masterKey ? batched::LinesPlan::Join::kByMasterKey : batched::LinesPlan::Join::kDetailFirst;
  plan.documentsPerStatement = std::numeric_limits<int64_t>::max();
  batched::LinesExtra extra;
  extra.dateField = side.dateField;
  extra.location = true;
  extra.condition = LineFilterCondition(of.lines, "l.");
  return batched::LinesStatement(side.period, side.detailTable, plan, batched::DocumentRange{}, charset, extra);
}

// By goods number or location: the lines the count reads (`field`=value, up
// to the as-of day), each with its document's date. A document number the
// master holds twice gives its earliest date, never a second line.
Statement PickedLines(const Context& context, const StatisticsSide& side, const CardOf& of,
                      const batched::LinesTables& tables) {
  const std::string date = "`" + side.dateField + "`";
  Statement s("select l.`单据号`, l.`商品编号`, l.`数量`, ");
  if (tables.masterKey) {
    s.Sql("(select min(m.").Sql(date).Sql(") from ").Sql(side.masterTable).Sql(" m where m.`单据号`=l.`单据号`)");
    s.Sql(", l.`货位` from ").Sql(side.detailTable).Sql(" l");
  } else {
    // Without a key a look-up per line would read the master table each
    // time: its dates are grouped once instead.
    s.Sql("d.d, l.`货位` from ").Sql(side.detailTable).Sql(" l left join (select `单据号`, min(").Sql(date);
    s.Sql(") as d from ").Sql(side.masterTable).Sql(" group by `单据号`) d on d.`单据号`=l.`单据号`");
  }
  return s.Sql(" where ").Append(LineFilterCondition(of.lines, "l.")).Append(AsOfCondition(context, side, "l."));
}

struct ReadLine {
  CardLine line;
  std::string day;  // the date's first 10 characters
  std::string quantityText;
  size_t order = 0;  // as read
};

// Days since 1970-01-01 of a YYYY-MM-DD text; nullopt for any other text.
std::optional<int64_t> DayNumber(const std::string& text) {
  int y = 0, m = 0, d = 0;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  y = std::stoi(text.substr(0, 4));
  m = std::stoi(text.substr(5, 2));
  d = std::stoi(text.substr(8, 2));
  if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
  // Howard Hinnant's days_from_civil.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::string DayText(int64_t days) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return DateText(y, m, d);
}

}  // namespace

platform::Result<StockCard> ReadStockCard(const Context& context, const CardOf& of) {
  if (of.lines.empty() || (of.period && of.lines.goods.empty()))
    return platform::Error::InvalidInput(STOCKTAKE_TR("明细账需要商品编号或货位"));
  const std::optional<std::string> charset = context.services->Charset();
  if (!charset) return platform::Error::Unavailable("no connection to the database");

  std::vector<ReadLine> read;
  for (const StatisticsSide& side : StatisticsSides(context, of.period.value_or(DateRange{}))) {
    const batched::LinesTables tables = batched::ProbeLinesTables(*context.services, side.detailTable, side.masterTable);
    const Statement statement =
        of.period ? PeriodLines(side, of, tables, *charset) : PickedLines(context, side, of, tables);
    platform::Status status = StreamTexts(
        context, statement, kFieldCount,
        [&](const std::vector<std::string>& f) {
          // By time a goods item is its number's exact text, as the count
          // tells goods apart; the server's match may be wider.
          if (of.period && f[kGoods] != of.lines.goods) return;
          ReadLine r;
          r.line.date = DocumentDate(side, f[kDate]);
          r.line.document = f[kDocument];
          r.line.location = f[kLocation];
          r.line.goods = f[kGoods];
          r.line.incoming = side.incoming;
          r.day = FirstCharacters(f[kDate], 10);
          r.quantityText = f[kQuantity];
          r.order = read.size();
          read.push_back(std::move(r));
        });
    if (!status.ok()) return status.error();
  }
  std::sort(read.begin(), read.end(), [](const ReadLine& a, const ReadLine& b) {
    if (a.day != b.day) return a.day < b.day;
    if (a.line.document != b.line.document) return a.line.document < b.line.document;
    if (a.line.incoming != b.line.incoming) return a.line.incoming;
    return a.order < b.order;
  });

  StockCard card;
  if (of.period) {
    auto opening = OpeningStock(context, *of.period, of.lines);
    if (!opening) return opening.error();
    card.opening = OpeningOf(*opening, of.lines.goods);
  }
  const QuantityRule rule = context.quantityRule;
  QuantityTotal in(rule), out(rule);
  card.lines.reserve(read.size());
  for (ReadLine& r : read) {
    r.line.quantity = LineQuantity(r.quantityText, rule).value;
    if (r.line.incoming) in.AddLine(r.quantityText);
    else out.AddLine(r.quantityText);
    StockRow sofar;
    sofar.in = in.value();
    sofar.out = out.value();
    const CheckedUnits balance = ClosingStock(card.opening, sofar, rule);
    r.line.balance = balance.value;
    if (balance.overflowed || in.overflowed() || out.overflowed()) {
      const bool goods = !of.lines.goods.empty();
      return QuantityOutOfRange(goods ? STOCKTAKE_TR_TEXT("商品") : STOCKTAKE_TR_TEXT("货位"),
                                goods ? of.lines.goods : of.lines.location,
                                in.overflowed()    ? STOCKTAKE_TR_TEXT("入库数量")
                                : out.overflowed() ? STOCKTAKE_TR_TEXT("出库数量")
                                                   : STOCKTAKE_TR_TEXT("结存数量"));
    }
    card.lines.push_back(std::move(r.line));
  }
  card.in = in.value();
  card.out = out.value();
  StockRow total;
  total.in = card.in;
  total.out = card.out;
  card.closing = ClosingStock(card.opening, total, rule).value;
  return card;
}

report::StepChart CardChart(const StockCard& card, std::string first, std::string last) {
  report::StepChart chart;
  chart.title = "结存数量";
  if (first.empty() || last.empty()) {
    for (const CardLine& line : card.lines) {
      const std::string day = FirstCharacters(line.date, 10);
      if (!DayNumber(day)) continue;
      if (first.empty() || day < first) first = day;
      if (last.empty() || day > last) last = day;
    }
  }
  const std::optional<int64_t> firstDay = DayNumber(first), lastDay = DayNumber(last);
  if (!firstDay || !lastDay || *firstDay > *lastDay) return chart;
  const int64_t from = *firstDay, to = *lastDay;
  int64_t balance = card.opening;
  size_t next = 0;
  // Lines before the first day (or without a date) make the opening.
  while (next < card.lines.size() && FirstCharacters(card.lines[next].date, 10) < first)
    balance = card.lines[next++].balance;
  chart.opening = QuantityAsNumber(balance);
  for (int64_t d = from; d <= to; ++d) {
    report::StepChartDay day;
    day.day = DayText(d);
    while (next < card.lines.size() && FirstCharacters(card.lines[next].date, 10) == day.day) {
      const CardLine& line = card.lines[next++];
      (line.incoming ? day.incoming : day.outgoing) = true;
      balance = line.balance;
    }
    day.balance = QuantityAsNumber(balance);
    chart.days.push_back(std::move(day));
  }
  return chart;
}

}  // namespace stocktake
