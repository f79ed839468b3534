// `超级按钮_选择` clicked: the host picker of the selected category.
#pragma once

namespace stocktake {

void PickSelection();

}  // namespace stocktake
