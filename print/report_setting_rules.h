// The rules of the print settings that need no control: line parts,
// sizes, colours and the title font, as the preview command reads them from
// the dialog and the report of saved settings from the store
// (saved_report_settings.h), which the batch front end uses without a
// dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/message.h"
#include "report/report_settings.h"

namespace ui {
struct FontChoice;
}

namespace print {

inline constexpr char kHeaderTooManyParts[] = STOCKTAKE_TR_TEXT("页眉中设置的“|”不能多于3个！");
inline constexpr char kFooterTooManyParts[] = STOCKTAKE_TR_TEXT("页脚中设置的“|”不能多于3个！");

// A header or footer line split at every "|"; an empty line has no parts.
std::vector<std::string> SplitLineParts(const std::string& line);

// A header or footer line holds at most three parts: the refusal of the
// first line with more, or null when both fit.
const char* LinePartsRefusalOf(const std::string& header, const std::string& footer);

// Decimal places typed in a box: inside -3 to 3 (with the usual tolerance)?
bool PlacesInRange(double places);

// A typed number's whole part, as a setting reads it.
int32_t WholeNumberOf(const std::string& text);
// 字体大小 as typed; empty or below 1: the list's font in table units.
int32_t FontSizeOf(const std::string& typed, double listFontPoints);
// 每页行数 as typed; empty: 0, automatic paging.
int32_t RowsPerPageOf(const std::string& typed);

// The colour boxes as ticked and the six colours: the colour scheme.
struct ColourChoice {
  bool defaultColours = false;
  bool builtInColours = false;
  bool customRows = false;
  bool customColumns = false;
  int32_t rowColours[3] = {0, 0, 0};     // heading, odd, even
  int32_t columnColours[3] = {0, 0, 0};  // heading, odd, even
};
report::ColourScheme ColourSchemeOf(const ColourChoice& choice);

// The title font's values as the font dialog chose them.
report::TitleFont TitleFontOf(const ui::FontChoice& font);

}  // namespace print
