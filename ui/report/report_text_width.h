// The report builder's measure of a text (report/report_builder.h): its
// width in table units in the font the renderer prints the cell with.
#pragma once

#include "report/report_builder.h"

namespace ui {

report::TextWidth ReportTextWidth();

}  // namespace ui
