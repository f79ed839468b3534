/*
 * Runs one report from source rows to preview: it hides the print dialog, builds the table, shows
 * the builder's notices, asks its questions, then hands the table to the busy window's grid and
 * opens the preview. A failed build or a declined question ends the busy state before returning.
 */
#include "print/report_generator.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "print/busy_window.h"
#include "print/preview_window.h"
#include "print/report_dialog_handover.h"
#include "report/report_builder.h"
#include "ui/report/report_text_width.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/window.h"
#include "ui/widgets/window_visibility.h"
#include "ui/windows/busy_window_definition.h"

namespace print {

namespace {

// An empty optional selects the built-in template. The static storage keeps the bytes alive while
// the builder reads them through a string_view.
std::optional<std::string>& TemplateReplacement() {
  static std::optional<std::string> bytes;
  return bytes;
}

}  // namespace

void ReplaceReportTemplateForTesting(std::optional<std::string> bytes) {
  TemplateReplacement() = std::move(bytes);
}

void ReportGenerator(const report::ReportSource& source, const report::ReportSettings& s) {
  HidePrintSetup();
  // Checked before BeginBusy, so this return has no busy state to end.
  if (!source.tabular) {
    ui::ShowMessageBox(kNotReportStyle, "提示", ui::kMbIconInformation);
    return;
  }
  BeginBusy();
  BusyWindow& busy = LoadBusyWindow();
  busy.dataSource.setProvider(ui::kBusyProviderName);
  const std::optional<std::string>& replaced = TemplateReplacement();
  platform::Result<report::BuiltReport> built = report::BuildReportTable(
      source, s, ui::ReportTextWidth(), replaced ? std::string_view(*replaced) : report::BuiltInReportTemplate());
  if (!built) {
    ui::ShowMessageBox(built.error().message, "错误", ui::kMbIconError);
    ClosePrintSetupLater();
    EndBusy();
    return;
  }
  for (const std::string& notice : built->notices)
    ui::ShowMessageBox(notice, "提示", ui::kMbIconInformation);
  // Any answer but OK stops the run before the grid is touched.
  for (const report::ReportQuestion& question : built->questions) {
    ui::HideWindow(*busy.window);
    if (ui::ShowMessageBox(question.text.Text(), "询问", ui::kMbIconQuestion | ui::kMbOkCancel) != ui::kIdOk) {
      ShowPrintSetupOnFirstTab();
      EndBusy();
      return;
    }
  }
  // The grid shows the finished table only: no redraw per cell.
  AttachGrid(busy, false);
  busy.dataSource.table() = std::move(built->table);
  AttachGrid(busy, true);
  OpenPreview();
}

}  // namespace print
