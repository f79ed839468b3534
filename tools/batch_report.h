// `stocktake report`: the whole result as a PDF report with the print
// settings saved in the window's print dialog, through the module's own
// report generator, in an offscreen Qt application of its own.
#pragma once

#include <string>

#include "tools/result_table.h"

namespace tools {

// "" when a file can be written at `pdfPath`; else why not. Asked before
// the run, so a long run does not end in a report that has nowhere to go.
// Leaves no file behind that was not there.
std::string CheckReportPath(const std::string& pdfPath);

// "" when the PDF was written; else what failed.
std::string WriteReport(int argc, char** argv, const ResultTable& table, const std::string& pdfPath);

}  // namespace tools
