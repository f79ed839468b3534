// A listed result as the rows of a report (report/report_source.h): the
// list's titles and widths, texts left and quantities right, each quantity
// with its number for the totals. The window prints its whole result
// through this, and so does the batch front end.
#pragma once

#include "report/report_source.h"
#include "stocktake/listed_result.h"

namespace stocktake {

report::ReportSource PrintedResult(const ListedResult& result, double listFontPoints);

}  // namespace stocktake
