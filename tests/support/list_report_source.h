// A list widget's rows as a report source, for tests that print a list they
// fill themselves: its columns with title, width and placement, and every
// row it shows. Cells carry their texts alone. (The windows print from their
// own values.)
#pragma once

#include "report/report_source.h"
#include "ui/widgets/control_font.h"
#include "ui/widgets/list_view.h"

namespace testsupport {

// No list, or one not in report style: a source that is not tabular.
inline report::ReportSource ReportSourceOf(const ui::ListView* list) {
  report::ReportSource source;
  if (!list || !list->isReportStyle()) {
    source.tabular = false;
    return source;
  }
  source.fontPoints = ui::FontPointSize(*list);
  for (int c = 0; c < list->columnCount(); ++c)
    source.columns.push_back({list->columnTitle(c), list->columnWidth(c), list->columnFormat(c)});
  for (int r = 0; r < list->rowCount(); ++r) {
    std::vector<report::ReportCell>& row = source.rows.emplace_back();
    for (int c = 0; c < list->columnCount(); ++c) row.push_back({list->cellText(r, c)});
  }
  return source;
}

// ReportSourceOf(list) each time it is called: the rows as they stand then,
// whichever rows are asked for (the list shows them all).
inline report::ReportSourceProvider ReportSourceProviderOf(const ui::ListView* list) {
  return [list](report::PrintedRows) { return ReportSourceOf(list); };
}

}  // namespace testsupport
