// Goods-name look-up of the by-time page display: field `品名` of the first
// record of `goodsTable` whose `货品编号` equals the goods number, on the
// host connection (direct channel), the number passed as a string value.
#pragma once

#include <optional>
#include <string>

#include "stocktake/context.h"
#include "stocktake/statement_channels.h"

namespace stocktake {

// nullopt when the statement failed; "" when it found no record.
std::optional<std::string> LookUpGoodsName(const Context& context, const std::string& goodsTable,
                                           const std::string& goodsNo, StatementLog& log);

}  // namespace stocktake
