// A list's rows as a report source (report/report_source.h): its columns
// with title, width and placement, and every row it shows, or only the
// ticked ones when it shows check boxes. Cells carry their texts alone.
#pragma once

#include "report/report_source.h"

namespace ui {

class ListView;

// No list, or one not in report style: a source that is not tabular.
report::ReportSource ReportSourceOf(const ListView* list);

// ReportSourceOf(list) each time it is called: the rows as they stand then,
// whichever rows are asked for (the list shows them all).
report::ReportSourceProvider ReportSourceProviderOf(const ListView* list);

}  // namespace ui
