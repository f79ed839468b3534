// `超级按钮_选择` clicked: the host picker of the selected category, and the
// location or goods list its answer leaves in ModuleGlobals.
//
// A picker answer is "" (nothing picked) or items joined by ","; empty items
// (",," or a trailing ",") are skipped. Each item is looked up on the direct
// channel; a look-up that finds no record gives empty texts.
#pragma once

#include <string>

namespace stocktake {

void PickSelection();

// Location pick from the answer of the location picker (`id`s of
// `personmanage_sort`): LocationNos and LocationNames := `类别编号` and
// `类别名称` of each item found, in answer order; an item whose look-up fails
// is skipped. Returns the text for `编辑框_部门`: each name followed by ",".
std::string LoadPickedLocations(const std::string& answer);

// Goods pick: GoodsNos := the answer's goods numbers as given, GoodsNames :=
// their `品名` in `goodsTable` ("" when the look-up fails), quantities 0.
// Returns the text for `编辑框_部门`: each goods number whose look-up
// succeeded, followed by ",". Breadcrumb "1001_053_1001_016".
std::string LoadPickedGoods(const std::string& answer, const std::string& goodsTable);

}  // namespace stocktake
