// ReportGenerator: the print preview of a report built from `source`
// (report/report_builder.h), in BusyWindow's table component.
//
// From the moment it is called it owns the print dialog: it hides it, and
// the page setup and preview close it or show it again. Every run that
// began the busy state ends it. The builder's notices and errors are shown
// here, as message boxes.
#pragma once

#include <optional>
#include <string>

#include "report/report_settings.h"
#include "report/report_source.h"

namespace print {

inline constexpr char kNotReportStyle[] = "非报表型列表框，不能预览";

void ReportGenerator(const report::ReportSource& source, const report::ReportSettings& settings);

// ReportGenerator starts from the built-in template (report_template.h);
// tests put other bytes in its place (a damaged block), nullopt restores it.
void ReplaceReportTemplateForTesting(std::optional<std::string> bytes);

}  // namespace print
