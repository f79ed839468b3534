// The codes the module hands the host: the location code of every
// breadcrumb (外部接口_错误报告), the codes of the host's coded messages
// (外部接口_信息框) and of the configuration values it reads (外部接口_取配置).
// Every caller names a code from here, so one code means one place.
#pragma once

namespace host::code {

// Breadcrumbs of the module's life.
inline constexpr char kModuleInitialised[] = "1001_053_1002_001";
inline constexpr char kEntryCalled[] = "1001_053_1002_003";
inline constexpr char kPagerCreated[] = "1001_053_1031_001";

// Breadcrumbs of StocktakeWindow.
inline constexpr char kWindowCreated[] = "1001_053_1001_001";
inline constexpr char kThemeApplied[] = "1001_053_1001_002";
inline constexpr char kButtonImagesSet[] = "1001_053_1001_003";
inline constexpr char kCategoryChanged[] = "1001_053_1001_004";
inline constexpr char kWindowResized[] = "1001_053_1001_005";
inline constexpr char kCloseClicked[] = "1001_053_1001_006";
inline constexpr char kPrintClicked[] = "1001_053_1001_007";
inline constexpr char kStatisticsRun[] = "1001_053_1001_008";
inline constexpr char kPageShown[] = "1001_053_1001_010";
inline constexpr char kSelectClicked[] = "1001_053_1001_011";
inline constexpr char kTimeKeysBuilt[] = "1001_053_1001_012";
inline constexpr char kTimeQuantitiesCounted[] = "1001_053_1001_013";
inline constexpr char kListCleared[] = "1001_053_1001_014";
inline constexpr char kGoodsPageShown[] = "1001_053_1001_015";
inline constexpr char kGoodsPicked[] = "1001_053_1001_016";
inline constexpr char kGoodsCounted[] = "1001_053_1001_017";
inline constexpr char kNextPage[] = "1001_053_1001_018";
inline constexpr char kPreviousPage[] = "1001_053_1001_019";
inline constexpr char kLastPage[] = "1001_053_1001_020";
inline constexpr char kFirstPage[] = "1001_053_1001_021";
inline constexpr char kJumpChosen[] = "1001_053_1001_022";

// Coded messages.
inline constexpr char kNoConnectionOrEmployee[] = "001_1000_00057";
inline constexpr char kNoGoodsPicked[] = "001_053_00001";
inline constexpr char kNoTimeRows[] = "001_053_00002";
inline constexpr char kNoLocationPicked[] = "001_053_00003";

// Configuration value 页数 (rows per page).
inline constexpr char kPageSizeName[] = "页数";
inline constexpr char kPageSizeCode[] = "000_001";

}  // namespace host::code
