// 保留小数: the statistics count every line's `数量` exactly to four decimal
// places instead of as a whole number (quantity_rules.h), in all three
// categories; the list, totals, export and print then show up to four
// decimals. Off the first time: the host's users know the whole-number rule.
#pragma once

namespace stocktake {

class StocktakeWindow;

// Adds the boxes (保留小数, then 千分位 beside it) to a new StocktakeWindow.
// 千分位: the list draws its quantities with thousands separators (on
// screen only: print and export keep plain figures). Off the first time,
// as the host's lists show them.
void AddExactQuantityChoice(StocktakeWindow& window);

// 保留小数 at the left end of the page bar's row, in every category: the
// rows above are full by time, and there it stays put when the category
// changes; 千分位 at the start of the bottom row, before the totals line. In
// a window narrower than designed, where the page bar takes its row, both
// at the start of the bottom row. Called after the window's own layout and
// the result list tools.
void ArrangeExactQuantityChoice(StocktakeWindow& window);

bool ExactQuantitiesTicked(const StocktakeWindow& window);

// Sets the box as remembered.
void SetExactQuantityChoice(StocktakeWindow& window, bool exact);

bool ThousandsTicked(const StocktakeWindow& window);
// Ticks 千分位 as remembered and draws the list so.
void SetThousandsChoice(StocktakeWindow& window, bool grouped);

}  // namespace stocktake
