#include "stocktake/goods_name_lookup.h"

#include "stocktake/statement_channels.h"

namespace stocktake {

std::optional<std::string> LookUpGoodsName(const std::string& goodsTable,
                                           const std::string& goodsNo) {
  const auto result =
      RunStatement(Channel::kDirect, SelectWhereEquals(goodsTable, "货品编号", goodsNo));
  if (!result.succeeded()) return std::nullopt;
  // No record (or a statement without records): no name to show.
  return result.rows().Text(0, "品名");
}

}  // namespace stocktake
