// The stock card (明细账) of a row of the statistics: the document lines that
// make up the row's quantities, in date order, with the balance after each,
// between an opening balance and the totals. It reads the lines as the
// row's own category reads them, so its totals are the row's:
//   - by time (a period): the lines of the period's documents joined on the
//     server as the by-time count joins them (lines_plan.h), the goods
//     item told by the exact text of its number as that count tells goods
//     apart; the opening balance is the opening stock of that goods item
//     (opening_stock.h), so the last balance is the row's closing stock;
//   - by goods number or by location (no period): the lines whose
//     `商品编号` or `货位` the server calls equal to the row's (the column's
//     collation), up to the context's as-of day; the opening balance is 0,
//     as nothing lies before.
// Each line counts under the context's quantity rule and is added with the
// same totals (quantity_rules.h) as the statistics add it.
//
// Order: by the documents' day, then document number, then the incoming
// side before the outgoing one, then the order the server returns the lines
// of one document in. A line whose document is not in the master table
// (by goods or location only) has no date and comes first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/status.h"
#include "report/step_chart.h"
#include "statistics/context.h"
#include "statistics/batched_statistics.h"
#include "statistics/statistics_sides.h"

namespace stocktake {

// Whose card: a goods item, optionally at one location, over a period
// (by time); or, without a period, the lines of a goods item and/or a
// location (by goods number, by location).
struct CardOf {
  LineFilter lines;
  std::optional<DateRange> period;
};

struct CardLine {
  std::string date;      // as the by-time list shows a document's date
  std::string document;  // 单据号
  std::string location;  // 货位
  std::string goods;     // 商品编号
  bool incoming = true;
  int64_t quantity = 0;  // units of stock_quantity.h
  int64_t balance = 0;   // after this line
};

struct StockCard {
  int64_t opening = 0;
  std::vector<CardLine> lines;
  int64_t in = 0;       // the lines' totals, as the statistics add them
  int64_t out = 0;
  int64_t closing = 0;  // opening + in - out (quantity_rules.h: ClosingStock)
};

// The card under the context's quantity rule. By time the card is of a
// goods item (`of.lines.goods` not empty). A failed statement is the error;
// with the exact rule a figure past the range is the error naming the item.
platform::Result<StockCard> ReadStockCard(const Context& context, const CardOf& of);

// The balance at the end of every day from `first` to `last` (YYYY-MM-DD),
// the days with incoming and outgoing lines marked. Empty `first` or
// `last` take the card's first and last dated line (a card without dated
// lines has no days).
report::StepChart CardChart(const StockCard& card, std::string first = "", std::string last = "");

}  // namespace stocktake
