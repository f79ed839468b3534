// 明细账: the stock card of a row of StocktakeWindow's list, opened by a
// double-click on the row or Enter on it, in a window of its own owned by
// StocktakeWindow (not modal, so the list stays usable): the card's rows and
// beside them the balance as a step chart, with 导出 (Excel or CSV), 打印
// (the print settings and preview, the card's title and chart on the
// pages) and 关闭. The card is counted as the list was: the period of the
// run, its as-of day and its quantity rule, by the row's category. One card
// window at a time: opening another card replaces it.
#pragma once

#include <optional>

#include "statistics/result_subject.h"

namespace ui {
class Window;
}  // namespace ui

namespace stocktake {

class StocktakeWindow;

// Control names of the card window.
inline constexpr char kCardCaption[] = "明细账";
inline constexpr char kCardTitleLabel[] = "标签_明细账标题";
inline constexpr char kCardList[] = "超级列表框_明细账";
inline constexpr char kCardChart[] = "图表_结存";
inline constexpr char kCardExportButton[] = "超级按钮_明细账导出";
inline constexpr char kCardPrintButton[] = "超级按钮_明细账打印";
inline constexpr char kCardCloseButton[] = "超级按钮_明细账关闭";

// What the list shows was counted with (set by every run that lists rows):
// its category, period or as-of day (按日期) and picks; the filter is the
// list's own, added when the subject is printed or exported.
using ListedRun = ResultSubject;

// Connects the list's row activation to OpenStockCard.
void AddStockCardOpening(StocktakeWindow& window);

// Opens the card of the list's row `listRow` (a row of the page shown);
// a message box when it cannot be read.
void OpenStockCard(StocktakeWindow& window, int listRow);

// The open card window, or null.
ui::Window* OpenStockCardWindow(const StocktakeWindow& window);

}  // namespace stocktake
