// What the print side keeps between its dialogs' handlers: the rows the
// open print dialog prints, the computed columns being defined, the
// preview's watch. Handlers run one at a time on the UI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "report/report_source.h"

namespace ui {
class Control;
}

namespace print {

// Gives the rows to print as they stand when asked (at the dialog's opening
// for its column lists, at 打印预览 for the report).
using report::PrintedRows;
using ReportSourceProvider = report::ReportSourceProvider;

struct PrintState {
  ReportSourceProvider source;  // empty: nothing to print
  const ui::Control* sourceOwner = nullptr;  // who gave it (a list), not owned
  // Computed columns: title, formula, title, formula, ...
  std::vector<std::string> customColumns;
  std::string editedColumnName;  // the computed column FormulaEditWindow edits
  int32_t previewWindowHandle = 0;  // the preview found by the last look, 0 for none
  // The source's own choice of columns: ticked in 显示列表框 when the dialog
  // opens, and told the ticked titles each time 打印预览 runs.
  std::vector<std::string> tickedColumns;
  std::function<void(const std::vector<std::string>&)> columnsChosen;
};

PrintState& ThePrintState();

// The rows to print now; a source that is not tabular when there are none.
report::ReportSource CurrentReportSource(PrintedRows rows = PrintedRows::kWholeResult);

// Forgets the source and its column choice when `owner` gave it (its window
// is closing).
void ReleaseReportSource(const ui::Control* owner);

}  // namespace print
