#include "print/print_state.h"

namespace print {

PrintState& ThePrintState() {
  static PrintState state;
  return state;
}

report::ReportSource CurrentReportSource(PrintedRows rows) {
  const PrintState& state = ThePrintState();
  if (state.source) return state.source(rows);
  report::ReportSource none;
  none.tabular = false;
  return none;
}

void ReleaseReportSource(const ui::Control* owner) {
  PrintState& state = ThePrintState();
  if (!owner || state.sourceOwner != owner) return;
  state.source = nullptr;
  state.sourceOwner = nullptr;
  state.tickedColumns.clear();
  state.columnsChosen = nullptr;
}

}  // namespace print
