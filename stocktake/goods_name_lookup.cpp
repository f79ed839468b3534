#include "stocktake/goods_name_lookup.h"

namespace stocktake {

std::optional<std::string> LookUpGoodsName(const Context& context, const std::string& goodsTable,
                                           const std::string& goodsNo, StatementLog& log) {
  const auto result = RunStatement(context, Channel::kDirect,
                                   SelectWhereEquals(goodsTable, "货品编号", goodsNo), log);
  if (!result.succeeded()) return std::nullopt;
  // No record (or a statement without records): no name to show.
  return result.rows().Text(0, "品名");
}

}  // namespace stocktake
