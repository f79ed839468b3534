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
  std::vector<int32_t> in, out;
  in.reserve(g.LocationNos.size());
  out.reserve(g.LocationNos.size());
  for (const std::string& n : g.LocationNos)
    in.push_back(SumOf(Channel::kDirect, g.DetailTable, "货位", n).value_or(0));
  for (const std::string& n : g.LocationNos)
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
  for (size_t i = 0; i < g.GoodsNos.size(); ++i)
    if (auto q = SumOf(Channel::kDirect, g.DetailTable, "商品编号", g.GoodsNos[i])) g.GoodsInQty[i] = *q;
  for (size_t i = 0; i < g.GoodsNos.size(); ++i)
    if (auto q = SumOf(Channel::kDirect, g.ExtraDetailTable, "商品编号", g.GoodsNos[i]))
      g.GoodsOutQty[i] = *q;
}

}  // namespace stocktake
