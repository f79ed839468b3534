// The settings of a report of a whole result printed with what the user
// saved in the print dialog, as the print dialog would open with them, with
// every column printed and a statistics row summing the numeric columns in
// whole numbers. No dialog is made: the batch report uses this.
#pragma once

#include <optional>

#include "platform/status.h"
#include "print/print_settings.h"
#include "report/report_settings.h"
#include "report/report_source.h"

namespace print {

// Nothing saved: the dialog's own first values. Fails (invalid input, the
// dialog's message) on a saved header or footer line of more than three
// parts, which the dialog would refuse.
platform::Result<report::ReportSettings> SavedReportSettings(
    const std::optional<PrintSettings>& saved, const report::ReportSource& source);

}  // namespace print
