// stocktake: the batch front end. `stocktake stats` prints the whole result
// of a statistics run; `stocktake report` writes it as a PDF report with the
// saved print settings. Exit status 0 done, 1 connection or SQL failure,
// 2 bad arguments.
#include <cstdio>
#include <iostream>

#include "tools/batch_command.h"
#include "tools/batch_run.h"
#include "tools/connection/standard_descriptors.h"

int main(int argc, char** argv) {
  const tools::ClosedDescriptors closed = tools::HoldStandardDescriptors();
  tools::BatchCommand command;
  std::string error;
  switch (tools::ParseBatchCommand(argc, argv, command, error)) {
    case tools::ParseStatus::kHelp:
      std::cout << tools::BatchUsage();
      return 0;
    case tools::ParseStatus::kBad:
      std::cerr << "stocktake: " << error << "\n" << tools::BatchUsage();
      return 2;
    case tools::ParseStatus::kRun: break;
  }
  if (closed.output && command.action == tools::BatchAction::kStats && command.output.empty()) {
    std::cerr << "stocktake: standard output is closed; stats has nowhere to write the result\n";
    return 1;
  }
  return tools::RunBatch(command);
}
