// The preview command's reading of PrintSetupWindow: its checks, in their
// order, and ReportSettings collected from the controls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "print/report_settings.h"

namespace ui {
class EditBox;
class ListView;
}

namespace print {

struct PrintSetupDialog;

// A header or footer line split at every "|"; an empty line has no parts.
std::vector<std::string> SplitLineParts(const std::string& line);

// A header or footer line holds at most three parts. The refusal of the
// first line with more: its message and the box it was typed in; nothing
// when both lines fit. The preview command shows it; the batch report stops
// on it, since the saved settings can hold such a line (an edited store).
struct LinePartsRefusal {
  const char* message;
  ui::EditBox* box;
};
std::optional<LinePartsRefusal> TooManyLineParts(const PrintSetupDialog& dialog);

// Decimal places typed in a box: inside -3 to 3 (with the usual tolerance)?
bool PlacesInRange(double places);

// The title font's values as the font dialog last chose them.
TitleFont TitleFontOf(const PrintSetupDialog& dialog);

// Every value except the ones that need a check (print columns and totals
// are filled in too; the command checks them). `list` gives the default
// font size when 字体大小 is empty; it may be null.
ReportSettings CollectReportSettings(const PrintSetupDialog& dialog, const ui::ListView* list);

}  // namespace print
