/*
 * Turns what was typed or chosen in the print dialog into the values a report run uses: line
 * parts, whole numbers, colours and the title font. The functions keep no state, so they can be
 * called in any order.
 */
#include "print/report_setting_rules.h"

#include <cstdio>

#include "platform/text_number.h"
#include "ui/widgets/font_dialog.h"

namespace print {

namespace {

constexpr double kTolerance = 0.0000001;
constexpr double kPointsToUnits = 3.3;

// Red sits in the lowest byte: Colour(222, 223, 206) is 222 + 57088 + 13500416 = 13557726.
int32_t Colour(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// A decimal text without trailing zeros: 29.7, 33, 34.65.
std::string DecimalText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f", value);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  // A whole number has lost all its decimals by now: 33.0000 became "33." and ends as "33".
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

}  // namespace

// Empty parts are kept, so "a||b" gives three parts and "a|" gives two, but an empty line gives
// none.
std::vector<std::string> SplitLineParts(const std::string& line) {
  std::vector<std::string> parts;
  if (line.empty()) return parts;
  size_t start = 0;
  for (size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|', start)) {
    parts.push_back(line.substr(start, bar - start));
    start = bar + 1;
  }
  parts.push_back(line.substr(start));
  return parts;
}

const char* LinePartsRefusalOf(const std::string& header, const std::string& footer) {
  constexpr size_t kMostParts = 3;
  if (SplitLineParts(header).size() > kMostParts) return kHeaderTooManyParts;
  if (SplitLineParts(footer).size() > kMostParts) return kFooterTooManyParts;
  return nullptr;
}

int32_t WholeNumberOf(const std::string& text) {
  return platform::TruncateToInt32(platform::TextToNumber(text));
}

int32_t FontSizeOf(const std::string& typed, double listFontPoints) {
  const int32_t size = typed.empty() ? 0 : WholeNumberOf(typed);
  // A typed 0.5 truncates to 0 and falls through; a 9 point list font then gives 29.7, cut to 29.
  if (size >= 1) return size;
  // Empty, or a size that would print nothing: the list's own font.
  return platform::TruncateToInt32(listFontPoints * kPointsToUnits);
}

report::ColourScheme ColourSchemeOf(const ColourChoice& c) {
  report::ColourScheme k;
  if (c.defaultColours) k = {0, 0, 0, 0};
  if (c.builtInColours) k = {1, Colour(222, 223, 206), Colour(239, 239, 222), 0};
  // Custom colours count only when neither fixed scheme is chosen. Among several ticked boxes the
  // later test wins: built-in over default, columns over rows.
  const bool neither = !c.defaultColours && !c.builtInColours;
  if (c.customRows && neither) k = {2, c.rowColours[0], c.rowColours[1], c.rowColours[2]};
  if (c.customColumns && neither)
    k = {3, c.columnColours[0], c.columnColours[1], c.columnColours[2]};
  return k;
}

int32_t RowsPerPageOf(const std::string& typed) { return typed.empty() ? 0 : WholeNumberOf(typed); }

// Accepts -3 to 3, with the tolerance absorbing rounding just past either end.
bool PlacesInRange(double places) {
  return !(places - 3 > kTolerance || places + 3 < -kTolerance);
}

report::TitleFont TitleFontOf(const ui::FontChoice& f) {
  return {f.family, std::to_string(f.colour), f.bold ? "1" : "0",
          DecimalText(f.pointSize * kPointsToUnits)};
}

}  // namespace print
