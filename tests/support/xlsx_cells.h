// The cells of an .xlsx file as Python's standard zipfile and xml read them
// (xlsx_cells.py): one line per cell, "sheet<TAB>ref<TAB>s|n<TAB>value".
// Suites that use it define STOCKTAKE_XLSX_CELLS as the script's path.
#pragma once

#include <cstdio>
#include <string>

namespace testsupport {

inline std::string XlsxCells(const std::string& path) {
  const std::string command = "python3 " STOCKTAKE_XLSX_CELLS " '" + path + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  if (pipe) pclose(pipe);
  return out;
}

}  // namespace testsupport
