#include "print/preview_command.h"

#include "platform/text_number.h"
#include "print/preview_report_settings.h"
#include "print/print_setup_dialog.h"
#include "print/print_setup_settings.h"
#include "print/print_setup_window.h"
#include "print/print_state.h"
#include "print/report_generator.h"
#include "ui/widgets/focus.h"
#include "ui/widgets/message_box.h"

namespace print {

namespace {

constexpr int kBasicTab = 0;
constexpr int kColumnsTab = 1;
constexpr int kTotalsTab = 2;

// The check's message, then the tab and (if any) the control concerned.
void Refuse(PrintSetupDialog& d, const char* text, const char* caption, int32_t icon, int tab,
            ui::Control* focus) {
  ui::ShowMessageBox(text, caption, icon, d.window.get());
  d.tabs->setCurrentIndex(tab);
  if (focus) ui::SetFocus(*focus);
}

// The source's choice of columns after this preview: the columns the dialog
// lists as ticked there, the choices of columns it does not list (another
// category's, or all of them over an empty list) kept as they were.
std::vector<std::string> ChosenColumns(const PrintSetupDialog& d) {
  std::vector<std::string> chosen;
  for (const std::string& title : d.state->tickedColumns)
    if (d.printColumns->findExact(title) < 0) chosen.push_back(title);
  for (int i = 0; i < d.printColumns->count(); ++i)
    if (d.printColumns->isChecked(i)) chosen.push_back(d.printColumns->itemText(i));
  return chosen;
}

}  // namespace

void RunPreviewCommand() {
  PrintSetupDialog* dialog = CurrentPrintSetupDialog();
  if (!dialog) return;
  PrintSetupDialog& d = *dialog;

  if (!PlacesInRange(platform::TextToNumber(d.statisticPlaces->text()))) {
    Refuse(d, "统计行保留位数的设置范围为-3到3之间！", "提示", ui::kMbIconInformation, kTotalsTab,
           d.statisticPlaces);
    return;
  }
  if (!PlacesInRange(platform::TextToNumber(d.computedPlaces->text()))) {
    Refuse(d, "新增列保留位数的设置范围为-3到3之间！", "提示", ui::kMbIconInformation, kColumnsTab,
           d.computedPlaces);
    return;
  }
  if (const auto refusal = TooManyLineParts(d)) {
    Refuse(d, refusal->message, "提示", ui::kMbIconInformation, kBasicTab, refusal->box);
    return;
  }

  // Saved before the column checks: a refused preview has saved them too.
  SaveDialogSettings(d);
  if (const auto& chosen = d.state->columnsChosen) chosen(ChosenColumns(d));

  const report::ReportSource source = CurrentReportSource(
      *d.state, d.currentPageOnly->isChecked() ? PrintedRows::kCurrentPage : PrintedRows::kWholeResult);
  if (source.tabular && source.rows.empty()) {
    Refuse(d, "列表中没有要打印的行！", "提示", ui::kMbIconInformation, kBasicTab, nullptr);
    return;
  }
  const report::ReportSettings settings = CollectReportSettings(d, source.fontPoints);
  if (settings.printColumns.empty()) {
    Refuse(d, "没有选择要进行打印的列！", "错误", ui::kMbIconError, kColumnsTab, nullptr);
    return;
  }
  if (d.statistics->isChecked() && settings.totals.size() == 1) {
    Refuse(d, "没有选择要进行统计的列！", "错误", ui::kMbIconError, kTotalsTab, nullptr);
    return;
  }
  ReportGenerator(source, settings);
}

}  // namespace print
