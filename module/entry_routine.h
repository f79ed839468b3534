// The body of the exported entry routine, on UTF-8 texts. A null text from
// the host arrives here as nullopt-free empty text; the exported wrapper
// converts and copies the arguments before this runs.
#pragma once

#include <cstdint>
#include <string>

namespace module {

struct EntryArguments {
  int32_t connection = 0;
  std::string employee;
  std::string master;
  std::string detail;
  std::string extraMaster;
  std::string extraDetail;
  std::string categoryItem;
};

// Stores the arguments in ModuleGlobals (connection, employee, the four
// tables, the category item), as every later step reads them.
void RecordEntryArguments(const EntryArguments& args);

// 1 after StocktakeWindow was shown and closed; 0 when refused.
int32_t RunEntry(const EntryArguments& args);

}  // namespace module
