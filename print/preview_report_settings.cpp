#include "print/preview_report_settings.h"

#include <cmath>
#include <cstdio>

#include "module/module_globals.h"
#include "platform/text_number.h"
#include "print/print_setup_dialog.h"
#include "ui/widgets/control_font.h"

namespace print {

namespace {

constexpr double kTolerance = 0.0000001;
constexpr double kPointsToUnits = 3.3;

int32_t Colour(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

int32_t WholeNumberIn(const ui::EditBox& box) {
  return platform::TruncateToInt32(platform::TextToNumber(box.text()));
}

// A decimal text without trailing zeros: 29.7, 33, 34.65.
std::string DecimalText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f", value);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

ColourScheme ColoursOf(const PrintSetupDialog& d) {
  ColourScheme k;
  if (d.defaultColours->isChecked()) k = {0, 0, 0, 0};
  if (d.builtInColours->isChecked()) k = {1, Colour(222, 223, 206), Colour(239, 239, 222), 0};
  const bool neither = !d.defaultColours->isChecked() && !d.builtInColours->isChecked();
  if (d.customRows->isChecked() && neither) {
    k = {2, d.rowColours[0]->colour(), d.rowColours[1]->colour(), d.rowColours[2]->colour()};
  }
  if (d.customColumns->isChecked() && neither) {
    k = {3, d.columnColours[0]->colour(), d.columnColours[1]->colour(),
         d.columnColours[2]->colour()};
  }
  return k;
}

int32_t LineTypeOf(const PrintSetupDialog& d) {
  for (int i = 0; i < 4; ++i) {
    if (d.lineStyles[i]->isChecked()) return i + 1;
  }
  return 0;
}

int32_t FontSizeOf(const PrintSetupDialog& d, const ui::ListView* list) {
  const int32_t typed = d.fontSize->text().empty() ? 0 : WholeNumberIn(*d.fontSize);
  if (typed >= 1) return typed;
  // Empty, or a size that would print nothing: the list's own font.
  const double points = list ? ui::FontPointSize(*list) : 9;
  return platform::TruncateToInt32(points * kPointsToUnits);
}

std::vector<std::string> TotalsOf(const PrintSetupDialog& d) {
  std::vector<std::string> totals;
  if (d.noTotals->isChecked()) totals.push_back(kNoTotals);
  if (d.totals->isChecked()) totals.push_back(kCountTotals);
  if (d.statistics->isChecked()) {
    totals.push_back(kSumTotals);
    for (int i = 0; i < d.statisticColumns->count(); ++i) {
      if (d.statisticColumns->isChecked(i)) totals.push_back(d.statisticColumns->itemText(i));
    }
  }
  return totals;
}

}  // namespace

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

std::optional<LinePartsRefusal> TooManyLineParts(const PrintSetupDialog& d) {
  constexpr size_t kMostParts = 3;
  if (SplitLineParts(d.header->text()).size() > kMostParts)
    return LinePartsRefusal{"页眉中设置的“|”不能多于3个！", d.header};
  if (SplitLineParts(d.footer->text()).size() > kMostParts)
    return LinePartsRefusal{"页脚中设置的“|”不能多于3个！", d.footer};
  return std::nullopt;
}

bool PlacesInRange(double places) {
  return !(places - 3 > kTolerance || places + 3 < -kTolerance);
}

TitleFont TitleFontOf(const PrintSetupDialog& d) {
  const ui::FontChoice& f = d.fontDialog->choice();
  return {f.family, std::to_string(f.colour), f.bold ? "1" : "0",
          DecimalText(f.pointSize * kPointsToUnits)};
}

ReportSettings CollectReportSettings(const PrintSetupDialog& d, const ui::ListView* list) {
  ReportSettings s;
  s.title = d.title->text();
  s.titleFont = TitleFontOf(d);
  s.headerParts = SplitLineParts(d.header->text());
  s.footerParts = SplitLineParts(d.footer->text());
  for (int i = 0; i < d.printColumns->count(); ++i) {
    if (d.printColumns->isChecked(i)) s.printColumns.push_back(i);
  }
  s.serialNumbers = d.serialNumbers->isChecked() ? 1 : 0;
  s.rowsPerPage = d.rowsPerPage->text().empty() ? 0 : WholeNumberIn(*d.rowsPerPage);
  s.lineType = LineTypeOf(d);
  s.paper = d.paper->selectedIndex();
  s.orientation = d.portrait->isChecked() ? 0 : 1;
  s.fontSize = FontSizeOf(d, list);
  s.totals = TotalsOf(d);
  s.statisticsPlaces = WholeNumberIn(*d.statisticPlaces);
  s.statisticsGrouping = d.statisticGrouping->isChecked() ? 1 : 0;
  s.computedPlaces = WholeNumberIn(*d.computedPlaces);
  s.computedGrouping = d.computedGrouping->isChecked() ? 1 : 0;
  s.pageNumberPosition = d.pageNumberPosition->selectedIndex();
  s.colours = ColoursOf(d);
  s.remark = d.remark->text();
  s.computedColumns = Globals().CustomColumns;
  s.centred = d.centred->isChecked() ? 1 : 0;
  return s;
}

}  // namespace print
