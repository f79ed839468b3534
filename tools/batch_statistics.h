// The statistics of one batch command over the module's own code: the
// module state an entry call and the window's creation set up, the pick
// that the picker's answer would give, the category's branch of the
// statistics run, and the rows the window lists across all its pages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/batch_command.h"
#include "tools/progress_meter.h"
#include "tools/result_table.h"

namespace tools {

// ModuleGlobals as the entry call (arguments) and StocktakeWindow's creation
// (column titles, date field of the extra master table) leave them.
void PrepareModuleState(const BatchCommand& command, int32_t connection);

// Runs the branch on the engine the window's run uses, reporting the
// records read to `progress`. `notice` says why a result is empty when the
// window would have shown a message instead of rows.
void RunCategory(const BatchCommand& command, ProgressMeter& progress, std::string& notice);

// Every row of the result in the window's layout and order. By time, a row
// whose name look-up the server refused keeps an empty name, its goods
// number added to `unnamed` (the window leaves such a row out).
ResultTable CollectResultRows(const BatchCommand& command, std::vector<std::string>& unnamed);

}  // namespace tools
