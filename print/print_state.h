// The print dialog's state: the rows it prints, who gave them, the computed
// columns being defined and the source's choice of columns. The window that
// opens the dialog keeps it and hands it over at each opening; the open
// dialog shares it, since the dialog may outlive its window's close by a
// turn of the event loop. Handlers run one at a time on the UI thread.
#pragma once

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
  // Computed columns: title, formula, title, formula, ...; emptied as each
  // new dialog fills.
  std::vector<std::string> customColumns;
  std::string editedColumnName;  // the computed column FormulaEditWindow edits
  // The source's own choice of columns: ticked in 显示列表框 when the dialog
  // opens, and told the ticked titles each time 打印预览 runs.
  std::vector<std::string> tickedColumns;
  std::function<void(const std::vector<std::string>&)> columnsChosen;
};

// The rows to print now; a source that is not tabular when there are none.
report::ReportSource CurrentReportSource(const PrintState& state,
                                         PrintedRows rows = PrintedRows::kWholeResult);

// Forgets the source and its column choice (the window that gave them is
// closing; a dialog still open prints nothing).
void ReleaseReportSource(PrintState& state);

}  // namespace print
