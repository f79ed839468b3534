// The by-location and by-goods-number branches of the statistics run, one
// statement per picked item and direction, over ModuleGlobals. This is the
// reference way of counting: statement by statement, in the order the
// pick gave.
//
//   incoming location statement  DetailTable       `货位`      direct channel
//   outgoing location statement  ExtraDetailTable  `货位`      host channel
//   incoming goods statement     DetailTable       `商品编号`  direct channel
//   outgoing goods statement     ExtraDetailTable  `商品编号`  direct channel
#pragma once

namespace stocktake {

// LocationInQty and LocationOutQty := one quantity sum per entry of
// LocationNos (all incoming statements first); a failed statement, or one
// without records, gives 0 for that location and direction. Both arrays are
// replaced, whatever they held.
void CountLocations();

// GoodsInQty[i] and GoodsOutQty[i] := the quantity sums for GoodsNos[i]; a
// failed statement keeps the entry's previous value (0 after a fresh pick).
// Breadcrumb "1001_053_1001_017".
void CountGoodsQuantities();

}  // namespace stocktake
