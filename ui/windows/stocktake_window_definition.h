// StocktakeWindow at design time: caption, outer size and position, and
// every control with its kind, parent, geometry and text. The controls whose
// parent is `外形框_外形` form the page bar.
#pragma once

#include <span>

#include "ui/widgets/control_definition.h"

namespace ui {

inline constexpr char kStocktakeCaption[] = "统计";
inline constexpr int kStocktakeLeft = 50;
inline constexpr int kStocktakeTop = 50;
// 640 × 480 outside; the client area inside the frame of a classic window
// (3-pixel borders, a 26-pixel title bar) is 634 × 448, which is what the
// design positions of the bottom row assume.
inline constexpr int kStocktakeClientWidth = 634;
inline constexpr int kStocktakeClientHeight = 448;
// The smallest client area at which, in every category, the controls stand
// clear of each other inside the window (measured: the page bar's width
// with its margins; the list keeps a few rows).
inline constexpr int kStocktakeMinClientWidth = 564;
inline constexpr int kStocktakeMinClientHeight = 240;

// The four navigation buttons use this font.
inline constexpr char kPageBarButtonFont[] = "宋体";
inline constexpr int kPageBarButtonFontPoints = 9;

std::span<const ControlDefinition> StocktakeWindowControls();

// The page bar alone (the frame and its 13 controls, plus the result list it
// counts), for building a page bar outside StocktakeWindow.
std::span<const ControlDefinition> PageBarControls();

}  // namespace ui
