#include "print/saved_report_settings.h"

#include "print/report_setting_rules.h"
#include "report/page_settings.h"
#include "ui/widgets/font_dialog.h"

namespace print {

namespace {

// The print dialog's first values where nothing is saved.
PrintSettings DialogDefaults() {
  PrintSettings s;
  s.fontSize = "30";
  s.orientation = 1;  // neither orientation is ticked, which reads as landscape
  return s;
}

// A saved list index as the dialog's list takes it: outside the list, none.
int32_t IndexIn(int32_t index, int32_t count) { return index >= 0 && index < count ? index : -1; }

// The colour boxes as restoring them leaves them ticked: the rows or
// columns scheme unticks the others.
ColourChoice ColourChoiceOf(const PrintSettings& s) {
  ColourChoice c;
  c.defaultColours = s.defaultColours;
  c.builtInColours = !s.defaultColours && s.builtInColours;
  if (s.customRows || s.customColumns) {
    c.defaultColours = c.builtInColours = false;
    c.customRows = s.customRows;
    c.customColumns = !s.customRows;
  }
  c.rowColours[0] = s.rowTitleColour;
  c.rowColours[1] = s.oddRowColour;
  c.rowColours[2] = s.evenRowColour;
  c.columnColours[0] = s.columnTitleColour;
  c.columnColours[1] = s.oddColumnColour;
  c.columnColours[2] = s.evenColumnColour;
  return c;
}

constexpr int32_t kPageNumberPositions = 7;
constexpr int32_t kDefaultComputedPlaces = 2;

}  // namespace

platform::Result<report::ReportSettings> SavedReportSettings(
    const std::optional<PrintSettings>& saved, const report::ReportSource& source) {
  const PrintSettings p = saved ? *saved : DialogDefaults();
  if (const char* refusal = LinePartsRefusalOf(p.header, p.footer))
    return platform::Error::InvalidInput(platform::Message::Source(refusal));

  report::ReportSettings s;
  s.title = p.title;
  s.titleFont = TitleFontOf(ui::FontChoice{});
  s.headerParts = SplitLineParts(p.header);
  s.footerParts = SplitLineParts(p.footer);
  s.totals = {report::kSumTotals};
  for (size_t c = 0; c < source.columns.size(); ++c) {
    s.printColumns.push_back(static_cast<int32_t>(c));
    if (source.columns[c].numeric) s.totals.push_back(source.columns[c].title);
  }
  s.serialNumbers = p.serialNumbers ? 1 : 0;
  s.rowsPerPage = RowsPerPageOf(p.rowsPerPage);
  s.lineType = 1;
  s.paper = IndexIn(p.paper, report::kPaperCount);
  s.orientation = p.orientation == 0 ? 0 : 1;
  s.fontSize = FontSizeOf(p.fontSize, source.fontPoints);
  s.statisticsPlaces = 0;
  s.computedPlaces = kDefaultComputedPlaces;
  s.pageNumberPosition = IndexIn(p.pageNumberPosition, kPageNumberPositions);
  s.colours = ColourSchemeOf(ColourChoiceOf(p));
  s.remark = p.remark;
  s.centred = p.centred ? 1 : 0;
  s.subjectLine = p.noSubjectLine ? 0 : 1;
  return s;
}

}  // namespace print
