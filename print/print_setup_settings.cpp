/*
 * Carries values between the dialog's controls and a PrintSettings record, in both directions, and
 * writes the record to the store on request. Statistic columns travel as one string of titles
 * joined by newlines. Titles that cannot be ticked yet stay in the dialog's pending list, which is
 * read back on saving, so a column missing from the current list keeps its saved tick. Restoring
 * expects the handlers to be wired and the statistic list to be filled already.
 */
#include "print/print_setup_settings.h"

#include <algorithm>

#include "print/print_setup_dialog.h"
#include "print/print_setup_handlers.h"
#include "ui/widgets/message_box.h"

namespace print {

PrintSettings SettingsFromDialog(const PrintSetupDialog& d) {
  PrintSettings s;
  s.title = d.title->text();
  s.header = d.header->text();
  s.footer = d.footer->text();
  s.remark = d.remark->text();
  s.pageNumberPosition = d.pageNumberPosition->selectedIndex();
  s.paper = d.paper->selectedIndex();
  s.fontSize = d.fontSize->text();
  s.rowsPerPage = d.rowsPerPage->text();
  s.serialNumbers = d.serialNumbers->isChecked();
  s.orientation = d.portrait->isChecked() ? 0 : 1;
  s.centred = d.centred->isChecked();
  s.defaultColours = d.defaultColours->isChecked();
  s.builtInColours = d.builtInColours->isChecked();
  s.customRows = d.customRows->isChecked();
  s.customColumns = d.customColumns->isChecked();
  s.rowTitleColour = d.rowColours[0]->colour();
  s.oddRowColour = d.rowColours[1]->colour();
  s.evenRowColour = d.rowColours[2]->colour();
  s.columnTitleColour = d.columnColours[0]->colour();
  s.oddColumnColour = d.columnColours[1]->colour();
  s.evenColumnColour = d.columnColours[2]->colour();
  s.currentPageOnly = d.currentPageOnly->isChecked();
  s.noSubjectLine = !d.subjectLine->isChecked();
  // 1 is totals, 2 is statistics and 0 is neither, the same codes that RestoreSettings tests.
  s.totals = d.totals->isChecked() ? 1 : d.statistics->isChecked() ? 2 : 0;
  // Starts from the pending titles, so saving before their columns are listed does not drop them.
  std::vector<std::string> ticked = d.pendingStatisticTicks;
  for (int i = 0; i < d.statisticColumns->count(); ++i)
    if (d.statisticColumns->isChecked(i)) ticked.push_back(d.statisticColumns->itemText(i));
  for (const std::string& title : ticked) {
    if (!s.statisticColumns.empty()) s.statisticColumns += '\n';
    s.statisticColumns += title;
  }
  return s;
}

void RestoreSettings(PrintSetupDialog& d, const PrintSettings& s) {
  d.title->setText(s.title);
  d.header->setText(s.header);
  d.footer->setText(s.footer);
  d.remark->setText(s.remark);
  d.pageNumberPosition->setSelectedIndex(s.pageNumberPosition);
  d.paper->setSelectedIndex(s.paper);
  d.fontSize->setText(s.fontSize);
  d.rowsPerPage->setText(s.rowsPerPage);
  d.serialNumbers->setChecked(s.serialNumbers);
  (s.orientation == 0 ? d.portrait : d.landscape)->setChecked(true);
  d.centred->setChecked(s.centred);
  // Each handler is called after its box is set, to clear the rival boxes and lock or unlock the
  // pickers. The custom boxes are handled second, so if a record has both defaultColours and
  // customRows set, customRows wins.
  if (s.defaultColours) {
    d.defaultColours->setChecked(true);
    DefaultColoursClicked(d);
  } else if (s.builtInColours) {
    d.builtInColours->setChecked(true);
    BuiltInColoursClicked(d);
  }
  if (s.customRows) {
    d.customRows->setChecked(true);
    CustomRowsClicked(d);
  } else if (s.customColumns) {
    d.customColumns->setChecked(true);
    CustomColumnsClicked(d);
  }
  d.rowColours[0]->setColour(s.rowTitleColour);
  d.rowColours[1]->setColour(s.oddRowColour);
  d.rowColours[2]->setColour(s.evenRowColour);
  d.columnColours[0]->setColour(s.columnTitleColour);
  d.columnColours[1]->setColour(s.oddColumnColour);
  d.columnColours[2]->setColour(s.evenColumnColour);
  d.currentPageOnly->setChecked(s.currentPageOnly);
  d.subjectLine->setChecked(!s.noSubjectLine);
  // Clicked instead of merely checked, so that the wired handler also enables or disables the
  // statistic controls. A value of 0 leaves the choice as the window was built.
  if (s.totals == 1) d.totals->click();
  if (s.totals == 2) d.statistics->click();
  d.pendingStatisticTicks.clear();
  // For "A\nB", size 3, the first pass takes 0 to 1 and moves to 2; the second finds no newline,
  // takes 2 to 3 and moves to 4, which ends the loop. An empty string adds nothing.
  for (size_t start = 0; start < s.statisticColumns.size();) {
    const size_t end = std::min(s.statisticColumns.find('\n', start), s.statisticColumns.size());
    d.pendingStatisticTicks.push_back(s.statisticColumns.substr(start, end - start));
    start = end + 1;
  }
  TickPendingStatisticColumns(d);
}

bool SaveDialogSettings(const PrintSetupDialog& d) {
  // Both branches are reduced to a status, so one warning covers a failed save and a failed
  // switch-off alike.
  const platform::Status saved =
      (d.saveSettings->isChecked() ? SavePrintSettings(SettingsFromDialog(d)) : DisableSavedPrintSettings()).status();
  if (!saved) {
    ui::ShowMessageBox("打印设置未能保存：" + saved.error().message, "警告", ui::kMbIconExclamation,
                       d.window.get());
  }
  return saved.ok();
}

}  // namespace print
