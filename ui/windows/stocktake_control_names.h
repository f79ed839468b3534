// The names of StocktakeWindow's controls, written once: the window's
// definition and the controls the window adds give them, the window, its
// page bar and the tests find the controls by them. The host's scripts know
// the controls by these names too, so they are kept as they are.
#pragma once

namespace ui::stocktake_controls {

// The category and its choices.
inline constexpr char kCategoryPrompt[] = "透明标签1";
inline constexpr char kCategoryBox[] = "组合框_类别";
inline constexpr char kFromLabel[] = "透明标签_从";
inline constexpr char kFromDateBox[] = "日期框_从";
inline constexpr char kToLabel[] = "透明标签_至";
inline constexpr char kToDateBox[] = "日期框_至";
inline constexpr char kSelectionBox[] = "编辑框_部门";
inline constexpr char kRunButton[] = "超级按钮_统计";
inline constexpr char kSelectButton[] = "超级按钮_选择";
inline constexpr char kExactQuantitiesBox[] = "选择框_保留小数";
inline constexpr char kThousandsBox[] = "选择框_千分位";
inline constexpr char kSpecificationBox[] = "选择框_规格";
inline constexpr char kUnitBox[] = "选择框_单位";
inline constexpr char kWithOpeningBox[] = "选择框_含期初期末";
inline constexpr char kAllGoodsBox[] = "选择框_含无发生额商品";
inline constexpr char kAsOfBox[] = "选择框_按日期";
inline constexpr char kAsOfDateBox[] = "日期框_按日期";

// The result list and its tools.
inline constexpr char kResultList[] = "超级列表框_统计";
inline constexpr char kFindLabel[] = "透明标签_查找";
inline constexpr char kFindBox[] = "编辑框_查找";
inline constexpr char kOriginalOrderButton[] = "按钮_原顺序";
inline constexpr char kTotalsLabel[] = "标签_合计";

// The page bar: the frame and the controls inside it.
inline constexpr char kPageBar[] = "外形框_外形";
inline constexpr char kFirstPageButton[] = "超级按钮_首页";
inline constexpr char kPreviousPageButton[] = "超级按钮_上页";
inline constexpr char kNextPageButton[] = "超级按钮_下页";
inline constexpr char kLastPageButton[] = "超级按钮_尾页";
inline constexpr char kCurrentMark[] = "当前";
inline constexpr char kJumpPrompt[] = "标签3";
inline constexpr char kJumpBox[] = "组合框_跳到";
inline constexpr char kJumpUnit[] = "页数3";
inline constexpr char kPositionPrompt[] = "标签9";
inline constexpr char kPageLabel[] = "标签_页";
inline constexpr char kPositionUnit[] = "页数1";
inline constexpr char kRowPrompt[] = "标签10";
inline constexpr char kRowLabel[] = "标签_行";

// The bottom row.
inline constexpr char kExportButton[] = "超级按钮_导出";
inline constexpr char kCountSheetButton[] = "超级按钮_盘点表";
inline constexpr char kCountEntryButton[] = "超级按钮_盘点录入";
inline constexpr char kPrintButton[] = "超级按钮_打印";
inline constexpr char kCloseButton[] = "超级按钮_关闭";

}  // namespace ui::stocktake_controls
