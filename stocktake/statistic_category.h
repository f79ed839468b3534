// The statistic category rule: what the selected item of `组合框_类别`
// stands for, given MasterTable. Names compare exactly, case included. The
// statistics run, the selection button and the page display all decide by
// this one rule.
//
//   index  MasterTable   category         picker            goods table
//   0      any           by time          none              kg_hpgl for cl_rk,
//                                                           kg_hpzl for kg_rk, else none
//   1      cl_rk         by location      location picker   none
//   1      kg_rk         by goods number  goods range       kg_hpzl
//   1      other         by goods number  goods range       kg_hpzl
//   2      any           by goods number  material range    kg_hpgl
//   other  any           none             none              none
//
// (For kg_rk the window removes "按货位显示", so index 1 is "按商品编号显示"
// and there is no index 2.)
#pragma once

#include <string>

namespace stocktake {

enum class StatisticCategory { None, ByTime, ByLocation, ByGoods };
enum class SelectionPicker { None, Locations, GoodsRange, MaterialRange };

struct CategoryRule {
  StatisticCategory category = StatisticCategory::None;
  SelectionPicker picker = SelectionPicker::None;
  // Goods table of the name look-up (by time) or of the picked goods
  // (by goods number); "" when there is none.
  std::string goodsTable;
};

CategoryRule CategoryFor(int selectedIndex, const std::string& masterTable);

// The rule for the open StocktakeWindow's selection and ModuleGlobals
// MasterTable; category None when no window is open.
CategoryRule CurrentCategory();

}  // namespace stocktake
