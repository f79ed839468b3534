// The preview command's reading of PrintSetupWindow: its checks, in their
// order, and ReportSettings collected from the controls by the rules of
// report_setting_rules.h.
#pragma once

#include <optional>

#include "print/report_setting_rules.h"
#include "report/report_settings.h"

namespace ui {
class EditBox;
}

namespace print {

struct PrintSetupDialog;

// LinePartsRefusalOf for the dialog: its message and the box it was typed in. The
// preview command shows it; the batch report stops on it, since the saved
// settings can hold such a line (an edited store).
struct LinePartsRefusal {
  const char* message;
  ui::EditBox* box;
};
std::optional<LinePartsRefusal> TooManyLineParts(const PrintSetupDialog& dialog);

// Every value except the ones that need a check (print columns and totals
// are filled in too; the command checks them). The printed list's font
// gives the font size when 字体大小 is empty.
report::ReportSettings CollectReportSettings(const PrintSetupDialog& dialog, double listFontPoints);

}  // namespace print
