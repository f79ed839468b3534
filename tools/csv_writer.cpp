#include "tools/result_writers.h"

namespace tools {
namespace {

void Field(std::ostream& out, const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    out << text;
    return;
  }
  out.put('"');
  for (char ch : text) {
    if (ch == '"') out.put('"');
    out.put(ch);
  }
  out.put('"');
}

}  // namespace

void WriteCsv(const ResultTable& table, std::ostream& out) {
  for (size_t c = 0; c < table.titles.size(); ++c) {
    if (c) out.put(',');
    Field(out, table.titles[c]);
  }
  out << "\r\n";
  for (const auto& row : table.rows) {
    for (size_t c = 0; c < table.titles.size(); ++c) {
      if (c) out.put(',');
      if (c < row.size()) Field(out, row[c].text);
    }
    out << "\r\n";
  }
}

}  // namespace tools
