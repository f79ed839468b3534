/*
 * Asks the stored provider for rows afresh at each call, and drops that provider together with the
 * column choice belonging to it.
 */
#include "print/print_state.h"

namespace print {

report::ReportSource CurrentReportSource(const PrintState& state, PrintedRows rows) {
  if (state.source) return state.source(rows);
  report::ReportSource none;
  none.tabular = false;
  return none;
}

void ReleaseReportSource(PrintState& state) {
  state.source = nullptr;
  state.sourceOwner = nullptr;
  state.tickedColumns.clear();
  state.columnsChosen = nullptr;
}

}  // namespace print
