// stocktake: the batch front end. `stocktake stats` prints the whole result
// of a statistics run; `stocktake report` writes it as a PDF report with the
// saved print settings. Exit status 0 done, 1 connection or SQL failure,
// 2 bad arguments.
#include <cstdio>
#include <iostream>

#include "tools/batch_command.h"
#include "tools/batch_run.h"
#include "tools/connection/standard_descriptors.h"
#include "tools/stock_count_command.h"

int main(int argc, char** argv) {
  const tools::ClosedDescriptors closed = tools::HoldStandardDescriptors();
  std::string error;
  if (tools::IsStockCountCommand(argc, argv)) {
    tools::StockCountCommand command;
    switch (tools::ParseStockCountCommand(argc, argv, command, error)) {
      case tools::ParseStatus::kHelp:
        std::cout << tools::StockCountUsage();
        return 0;
      case tools::ParseStatus::kBad:
        std::cerr << "stocktake: " << error << "\n" << tools::StockCountUsage();
        return 2;
      case tools::ParseStatus::kRun: break;
    }
    if (closed.output && command.output.empty()) {
      std::cerr << "stocktake: standard output is closed; there is nowhere to write the result\n";
      return 1;
    }
    return tools::RunStockCount(command);
  }
  tools::BatchCommand command;
  switch (tools::ParseBatchCommand(argc, argv, command, error)) {
    case tools::ParseStatus::kHelp:
      std::cout << tools::BatchUsage() << "\n" << tools::StockCountUsage();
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
