// One batch run from parsed arguments to exit status: connect, check the
// tables, run the statistics through the module's code, collect every row
// the window would list, then print them (stats) or write the PDF (report).
#pragma once

#include "tools/batch_command.h"

namespace tools {

// 0 done, 1 connection or SQL failure (one line on stderr says what failed).
int RunBatch(const BatchCommand& command);

}  // namespace tools
