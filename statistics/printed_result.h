// A listed result as the rows of a report (report/report_source.h): the
// list's titles and widths, texts left and quantities right, each quantity
// with its number for the totals; the quantities are the only columns the
// statistics row sums. The window prints its whole result and the page it
// lists through this, and so do the stock card and the batch front end.
#pragma once

#include "report/report_source.h"
#include "statistics/listed_result.h"
#include "statistics/stock_quantity.h"

namespace stocktake {

// Under the exact rule each quantity column also carries its cells' total
// in decimal, added in ten-thousandths and written as the list writes
// quantities, so that the statistics row of exact quantities is neither
// rounded nor off by a binary fraction; a total past the range is left to
// the builder's own sum.
report::ReportSource PrintedResult(const ListedResult& result, double listFontPoints,
                                   QuantityRule rule = QuantityRule::kWhole);

}  // namespace stocktake
