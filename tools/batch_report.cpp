#include "tools/batch_report.h"

namespace tools {

std::string WriteReport(int, char**, const ResultTable&, const std::string&) {
  return "the report is not available yet";
}

}  // namespace tools
