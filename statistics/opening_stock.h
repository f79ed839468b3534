// Opening and closing stock beside a by-time list: a goods item's opening
// stock is its incoming minus outgoing quantity over the documents dated
// before the period's first day - the same two sides, the same date rule
// turned round, the same per-line reading of `数量` (quantity_rules.h) and
// the same goods identity (exact text) as the period's own count. Closing
// stock is opening + incoming - outgoing (quantity_rules.h: ClosingStock).
//
// Streamed statements on the direct channel read each earlier line at most
// once, whatever the history's length, the tables' keys and the server's
// room for temporary tables (opening_stock.cpp says how): a line counts once
// when its `单据号` equals an earlier document's under the column's collation.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/status.h"
#include "statistics/context.h"
#include "statistics/batched_statistics.h"
#include "statistics/quantity_rules.h"
#include "statistics/statistics_sides.h"
#include "statistics/stock_rows.h"

namespace stocktake {

// Opening stock by goods number, for every goods item with lines before
// `range.from` (zero balances included), under the context's quantity rule:
// whole sums are held at the 32-bit ends of items, an exact sum past the
// range is an error naming the goods item.
// With a filter, only the lines it keeps count (a stock card's goods item,
// at its location), found by the filter's condition.
platform::Result<StockByGoods> OpeningStock(const Context& context, const DateRange& range,
                                            const LineFilter& filter = {});

// The opening stock of `goodsNo`; 0 for a goods item without earlier lines.
int64_t OpeningOf(const StockByGoods& opening, const std::string& goodsNo);

// An error naming the first of `rows` whose closing stock (quantity_rules.h:
// ClosingStock) passes the range; only exact quantities can.
platform::Status CheckClosingStock(const StockByGoods& opening, const std::vector<StockRow>& rows,
                                   QuantityRule rule);

// The goods items of `opening` with a balance but no row in `rows`, as rows
// without movement (no date, quantities 0), ordered by goods number.
std::vector<StockRow> UnmovedGoods(const StockByGoods& opening, const std::vector<StockRow>& rows);

}  // namespace stocktake
