// The statistics the window and the batch front end run, at warehouse
// scale: the same results as the statement-by-statement counts (by_time_statistics.h, location_goods_counts.h) — the
// same rows in the same order, the same dates, the same quantities with the
// same truncation, the same failure rules — from a handful of statements
// instead of two per document, location or goods number.
//
// How it stays the same:
//   - The server still decides every match. Document lines are joined to the
//     period statement's documents on the server (`单据号` against `单据号`),
//     and picked locations and goods numbers travel as string values (an
//     `in` list, or a derived table when there are many), which compare
//     under the column's collation exactly as `field = value` does ('ab'
//     matches 'AB', trailing blanks are ignored).
//   - The module still decides identity: goods numbers become rows by exact
//     comparison of their texts, as BuildTimeKeys does, through a hash.
//   - Order: the period statements run as they stand, so documents come in
//     their order; the goods first seen in one document are ordered by the
//     bytes of their numbers, which both engines do by construction, so the
//     order of a document's lines (the server's plan) changes nothing.
//   - Quantities are added per line with the same rules (quantity_rules.h),
//     which no order of the lines changes either.
//   - Results are streamed (mysql_use_result), both passes share one read,
//     and a run gives its rows only when it has completed.
//   - Whatever the batched form cannot promise to match — a failed batched
//     statement, document-number columns of different collations, or not in
//     the connection's character set — runs statement by statement instead,
//     so every failure rule of the reference branches holds as it stands.
#pragma once

#include <cstdint>
#include <string>

#include "platform/status.h"
#include "statistics/context.h"
#include "statistics/statistics_sides.h"
#include "statistics/stock_rows.h"

namespace stocktake {

// Under the context's quantity rule; with the exact one, a figure past the
// range is the error naming its item (quantity_rules.h: WithinRange).
//
// Every goods item moved within `range`: no rows when none was. Breadcrumbs
// as the statement-by-statement count sends them, once per statement that
// runs. A cancelled run is the error kCancelled.
platform::Result<StockRows> RunByTime(const Context& context, const DateRange& range);

// The picked locations (key, name) with the quantities of their lines.
platform::Result<StockRows> CountLocations(const Context& context, const std::vector<StockRow>& picked);

// The picked goods (key, name, quantities of the previous count) with the
// quantities of their lines. Breadcrumb "1001_053_1001_017".
platform::Result<StockRows> CountGoods(const Context& context, const std::vector<StockRow>& picked);

}  // namespace stocktake
