// The cells of a result's rows in the layout of a category, as the window's
// list shows them, its print, its export and the batch front end write them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "statistics/context.h"
#include "statistics/goods_name_lookup.h"
#include "statistics/result_columns.h"
#include "statistics/statement_channels.h"
#include "statistics/statistic_category.h"
#include "statistics/stock_rows.h"

namespace stocktake {

// The rows the layout of `rule` lists: by goods number the goods rows; by
// time and by location the by-time rows if there are any, otherwise the
// location rows.
const std::vector<StockRow>& ListedRows(const CategoryResults& results, const CategoryRule& rule);

// How the by-time rows' goods names are looked up: one statement per row,
// as a page of the window does, or in batches (LookUpGoodsNames) for a list
// of every row (the window's whole result, the front end). The names are the
// same.
enum class NameLookUps { kPerRow, kBatched };

// The goods records of the by-time rows `rows` [first, last) (0-based,
// `last` clamped) in `rule`'s goods table, one per row, nullopt where the
// look-up failed; none at all for another category or without a goods
// table. By goods number, only with details asked for: then the page's
// goods are looked up in batches for their 规格 and 单位 (their names are
// the rows' own). The look-ups are noted in `log`.
using ListedNames = std::vector<std::optional<GoodsRecord>>;
ListedNames LookUpListedNames(const Context& context, const CategoryRule& rule,
                              const std::vector<StockRow>& rows, size_t first, size_t last,
                              NameLookUps lookUps, StatementLog& log, GoodsDetails details = {});

// The cell texts of `rows` [first, last) (`last` clamped) in the layout of
// `rule`, as ShowCurrentPage lists them; by time with the names
// LookUpListedNames gave for the same rows. By time, a row whose name
// look-up failed (or without a goods table) is left out; with
// UnnamedRows::kKept, a row whose look-up failed is kept with an empty name
// instead and its goods number told in `unnamed`. Quantities as FormatQuantity writes them (whole
// numbers under the whole rule, up to four decimals under the exact one);
// 当前库存 is incoming minus outgoing. By time with `opening`, the layout of
// TimeColumnsWithOpening: the goods item's opening stock (0 when it has
// none) before the incoming, its closing stock under `quantities` after the
// current stock. With `details`, the layout WithGoodsDetails gives: 规格 and
// 单位 after the name, blank where the look-up found none.
enum class UnnamedRows { kLeftOut, kKept };
struct RowCells {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> unnamed;  // goods numbers, only with kKept
};
RowCells ResultRowCells(const CategoryRule& rule, const std::vector<StockRow>& rows, size_t first, size_t last,
                        const ListedNames& names, QuantityRule quantities,
                        UnnamedRows unnamed = UnnamedRows::kLeftOut, const StockByGoods* opening = nullptr,
                        GoodsDetails details = {});

// The columns the window lists for `category` after the last run, with the
// details asked for.
ColumnLayout ListedColumns(const CategoryResults& results, StatisticCategory category,
                           GoodsDetails details = {});

}  // namespace stocktake
