// `超级按钮_统计` clicked: the statistics run of the selected category.
#pragma once

namespace stocktake {

void RunStatistics();

}  // namespace stocktake
