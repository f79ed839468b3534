// The built-in report template every run starts from: a blank table of 3
// rows and 2 columns, font 宋体 size 30, rows 45 and columns 200 units,
// the default paper upright, margins left 100, top 50, right 100, bottom
// 100. Held in the table component's storage format
// (report_template_format.h).
#pragma once

#include <string_view>

namespace report {

std::string_view BuiltInReportTemplate();

}  // namespace report
