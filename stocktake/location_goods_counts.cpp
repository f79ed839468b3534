#include "stocktake/location_goods_counts.h"

#include "host/host_services.h"
#include "module/module_globals.h"
#include "stocktake/quantity_rules.h"
#include "stocktake/statement_channels.h"

namespace stocktake {
namespace {

// The quantity sum of one statement, or nullopt when it failed.
std::optional<int32_t> SumOf(Channel channel, const std::string& table, const char* field,
                             const std::string& value) {
  const auto result = RunStatement(channel, SelectWhereEquals(table, field, value));
  if (!result.succeeded()) return std::nullopt;
  return QuantitySum(result.rows());
}

}  // namespace

void CountLocations() {
  ModuleGlobals& g = Globals();
  // A copy: the window is repainted between statements, and the counting
  // must not depend on nothing touching the list meanwhile.
  const std::vector<std::string> locations = g.LocationNos;
  std::vector<int32_t> in, out;
  in.reserve(locations.size());
  out.reserve(locations.size());
  for (const std::string& n : locations)
    in.push_back(SumOf(Channel::kDirect, g.DetailTable, "货位", n).value_or(0));
  for (const std::string& n : locations)
    out.push_back(SumOf(Channel::kHost, g.ExtraDetailTable, "货位", n).value_or(0));
  g.LocationInQty = std::move(in);
  g.LocationOutQty = std::move(out);
}

void CountGoodsQuantities() {
  host::Breadcrumb("1001_053_1001_017");
  ModuleGlobals& g = Globals();
  // The pick keeps the four arrays parallel; should they ever not be, the
  // missing quantities start at 0 rather than being written out of range.
  g.GoodsInQty.resize(g.GoodsNos.size(), 0);
  g.GoodsOutQty.resize(g.GoodsNos.size(), 0);
  const std::vector<std::string> goods = g.GoodsNos;  // as in CountLocations
  for (size_t i = 0; i < goods.size(); ++i)
    if (auto q = SumOf(Channel::kDirect, g.DetailTable, "商品编号", goods[i]); q && i < g.GoodsInQty.size())
      g.GoodsInQty[i] = *q;
  for (size_t i = 0; i < goods.size(); ++i)
    if (auto q = SumOf(Channel::kDirect, g.ExtraDetailTable, "商品编号", goods[i]);
        q && i < g.GoodsOutQty.size())
      g.GoodsOutQty[i] = *q;
}

}  // namespace stocktake
