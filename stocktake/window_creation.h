// What StocktakeWindow's creation sets up: page size, column layout tables,
// the kg_rk and kqgl_lygl rules, Ready, theme, the by-time arrangement, the
// empty jump list, the Pager's start, all inside the close guard.
#pragma once

#include <cstdint>
#include <string>

namespace ui {
class Window;
}

namespace stocktake {

// The created handler of StocktakeWindow.
void StocktakeWindowCreated(ui::Window& window);

// The six column layout tables (titles and widths of the by-time,
// by-location and by-goods-number lists).
void FillColumnLayoutTables();

// Date field of the additional master table: "领用时间" for exactly
// "kqgl_lygl", "领用日期" for any other name.
std::string ExtraDateFieldFor(const std::string& extraMasterTable);

// "页数" as the host configuration gives it: its leading number truncated
// toward zero; no number gives 0.
int32_t PageSizeFromConfig(const std::string& text);

}  // namespace stocktake
