// Opening and closing stock beside a by-time list: a goods item's opening
// stock is its incoming minus outgoing quantity over the documents dated
// before the period's first day - the same two sides, the same date rule
// turned round, the same per-line reading of `数量` (truncated toward zero,
// then added) and the same goods identity (exact text) as the period's own
// count. Closing stock is opening + incoming - outgoing.
//
// One streamed statement per side on the direct channel:
//   select `商品编号`,`数量` from <detail> where `单据号` in
//     (select `单据号` from <master> where <date before the first day>)
// so a year with its history reads each earlier line once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/status.h"
#include "stocktake/context.h"
#include "stocktake/fast_statistics.h"
#include "stocktake/statistics_sides.h"
#include "stocktake/stock_rows.h"

namespace stocktake {

// Opening stock by goods number, for every goods item with lines before
// `range.from` (zero balances included). Sums saturate at the 32-bit ends.
platform::Result<std::map<std::string, int32_t>> OpeningStock(const Context& context,
                                                              const DateRange& range,
                                                              const RunProgress& progress = {});

// The opening stock of `goodsNo`; 0 for a goods item without earlier lines.
int32_t OpeningOf(const std::map<std::string, int32_t>& opening, const std::string& goodsNo);

// opening + in - out, saturated to 32 bits.
int32_t ClosingStock(int32_t opening, const StockRow& row);

// The goods items of `opening` with a balance but no row in `rows`, as rows
// without movement (no date, quantities 0), ordered by goods number.
std::vector<StockRow> UnmovedGoods(const std::map<std::string, int32_t>& opening,
                                   const std::vector<StockRow>& rows);

}  // namespace stocktake
