// 保留小数: the statistics count every line's `数量` exactly to four decimal
// places instead of as a whole number (quantity_rules.h), in all three
// categories; the list, totals, export and print then show up to four
// decimals. Off the first time: the host's users know the whole-number rule.
#pragma once

namespace stocktake {

class StocktakeWindow;

inline constexpr char kExactQuantitiesBox[] = "选择框_保留小数";

// Adds the box to a new StocktakeWindow.
void AddExactQuantityChoice(StocktakeWindow& window);

// At the left end of the page bar's row, in every category: the rows above
// are full by time, and there it stays put when the category changes. In a
// window narrower than designed, where the page bar takes that row, at the
// start of the bottom row before the totals line. Called after the window's
// own layout and the result list tools.
void ArrangeExactQuantityChoice(StocktakeWindow& window);

bool ExactQuantitiesTicked(const StocktakeWindow& window);

// Sets the box as remembered.
void SetExactQuantityChoice(StocktakeWindow& window, bool exact);

}  // namespace stocktake
