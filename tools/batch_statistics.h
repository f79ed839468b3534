// The statistics of one batch command over the module's own code: the
// context the command's arguments give, the pick that the picker's answer
// would give, the category's statistics run, and the rows the window lists
// across all its pages. No widget, no entry routine.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/host_run_services.h"
#include "statistics/context.h"
#include "statistics/stock_rows.h"
#include "tools/batch_command.h"
#include "tools/result_table.h"

namespace tools {

// The context of the command's tables, operator and category item, its
// statements on `services`.
stocktake::Context ContextFor(const BatchCommand& command, host::HostRunServices& services);

// How the command counts quantities: --exact, or whole numbers.
stocktake::QuantityRule QuantityRuleOf(const BatchCommand& command);

// One category's run: the results, and what makes them less than whole.
struct CategoryRun {
  stocktake::CategoryResults results;
  // Why the result is empty when the window would have shown a message
  // instead of rows; empty otherwise.
  platform::Message notice;
  // The statement that failed first when the result is incomplete (a
  // batched one the statement-by-statement count then stood in for, if that
  // came first); nullopt when the result is whole.
  std::optional<platform::Error> failure;
};

// Runs the command's category on the engine the window's run uses, the
// records read reported to the context's services. A quantity past the
// range (exact rule) is the error naming its item.
platform::Result<CategoryRun> RunCategory(const BatchCommand& command,
                                          const stocktake::Context& context);

// Every row of the result in the window's layout and order. By time, a row
// whose name look-up the server refused keeps an empty name, its goods
// number in `unnamed` (the window leaves such a row out).
struct CollectedRows {
  ResultTable table;
  std::vector<std::string> unnamed;
};
CollectedRows CollectResultRows(const BatchCommand& command, const stocktake::Context& context,
                                const stocktake::CategoryResults& results);

// By time with --with-opening: the opening stock before the period of every
// goods item; with --all-goods the goods with a balance that did not move
// are added to `results` (after the moved ones, by goods number). An
// opening or closing stock past the range is the error naming its item.
platform::Result<stocktake::StockByGoods> CountOpeningStock(
    const BatchCommand& command, const stocktake::Context& context, stocktake::CategoryResults& results);

// 期初数量 before 入库数量 and 期末数量 after 当前库存, for `rows` (the by-time
// result the table lists, in its order).
void InsertOpeningColumns(ResultTable& table, const std::vector<stocktake::StockRow>& rows,
                          const stocktake::StockByGoods& opening, stocktake::QuantityRule rule);

}  // namespace tools
