// The rows of a CSV the front end wrote without quoted fields (what these
// tests ask of it): a leading byte order mark and the CR of CRLF dropped, an
// empty last field kept.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tools_test {

inline std::vector<std::vector<std::string>> CsvRows(std::string text) {
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::string field;
    std::istringstream parts(line);
    while (std::getline(parts, field, ',')) fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.push_back("");
    rows.push_back(fields);
  }
  return rows;
}

// The rows after the first, keyed by their cell in column `key`: each row's
// cells by the first row's titles. The titles go into `titles`.
using CellsByTitle = std::map<std::string, std::string>;
inline std::map<std::string, CellsByTitle> CsvRowsByKey(const std::string& text, size_t key,
                                                        std::vector<std::string>& titles) {
  std::map<std::string, CellsByTitle> rows;
  titles.clear();
  for (const auto& cells : CsvRows(text)) {
    if (titles.empty()) {
      titles = cells;
      continue;
    }
    auto& row = rows[cells.at(key)];
    for (size_t c = 0; c < titles.size(); ++c) row[titles[c]] = cells.at(c);
  }
  return rows;
}

}  // namespace tools_test
