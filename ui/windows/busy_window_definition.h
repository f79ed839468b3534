// BusyWindow at design time: a small window with no parent, 260 x 24
// pixels at 50, 50, whose label says a preview is being made. Besides the
// label it holds the table component (the grid 表格1 with its data source
// 数据源1 and provider 通用提供者1) and the timer 时钟1, which are not
// drawn; their names and the grid's geometry
// are here as data.
#pragma once

#include <span>

#include "ui/widgets/control_definition.h"

namespace ui {

inline constexpr char kBusyWindowCaption[] = "正在生成预览";
inline constexpr int kBusyWindowLeft = 50;
inline constexpr int kBusyWindowTop = 50;
inline constexpr int kBusyWindowClientWidth = 260;
inline constexpr int kBusyWindowClientHeight = 24;

inline constexpr char kBusyLabelName[] = "标签1";
inline constexpr char kBusyGridName[] = "表格1";
inline constexpr Rect kBusyGridGeometry{0, 0, 264, 48};
inline constexpr char kBusyDataSourceName[] = "数据源1";
inline constexpr char kBusyProviderName[] = "通用提供者1";
inline constexpr char kBusyTimerName[] = "时钟1";

// The drawn controls other than the grid (the label, over the grid).
std::span<const ControlDefinition> BusyWindowControls();

}  // namespace ui
