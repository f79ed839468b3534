#include "tools/batch_report.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <optional>

#include "platform/file_replacement.h"
#include "print/print_settings.h"
#include "print/saved_report_settings.h"
#include "report/report_builder.h"
#include "statistics/printed_result.h"
#include "ui/application.h"
#include "ui/report/report_output.h"
#include "tools/run_messages.h"
#include "ui/report/report_text_width.h"

namespace tools {
namespace {

// The result as the window's list shows it.
report::ReportSource SourceOf(const ResultTable& table, stocktake::QuantityRule rule) {
  stocktake::ListedResult listed{table.titles, table.widths, {}};
  for (const auto& row : table.rows) {
    std::vector<std::string>& cells = listed.rows.emplace_back();
    for (const ResultCell& cell : row) cells.push_back(cell.text);
  }
  // Quantity columns, opening and closing stock among them, by title.
  return stocktake::PrintedResult(listed, ui::ListFontPointSize(), rule);
}

// Without XDG_RUNTIME_DIR (cron, plain containers) the drawing library
// warns on standard error and then uses <temp>/runtime-<user>. Naming that
// same directory keeps it and keeps a scheduled report's messages to its own.
void NameRuntimeDirectory() {
#ifndef _WIN32
  if (const char* set = std::getenv("XDG_RUNTIME_DIR"); set && *set) return;
  const passwd* user = getpwuid(geteuid());
  if (!user) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string base = tmp && *tmp ? tmp : "/tmp";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  setenv("XDG_RUNTIME_DIR", (base + "/runtime-" + user->pw_name).c_str(), 1);
#endif
}

}  // namespace

platform::Status CheckReportPath(const std::string& pdfPath) {
  // The writer's temporary file, made and dropped: the folder takes the
  // report, and the target itself is not touched (another run may be
  // writing it).
  const platform::Result<platform::FileReplacement> probe = platform::FileReplacement::Begin(pdfPath);
  return probe.status();
}

platform::Status StartOffscreenDrawing() {
  // Nothing is shown: the report is drawn offscreen, whatever display there is.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  NameRuntimeDirectory();
  if (!ui::EnsureApplication())
    return platform::Error::Unavailable(STOCKTAKE_TR("无法启动报表的离屏绘制"));
  return {};
}

std::optional<print::PrintSettings> SavedPrintSettings() {
  print::LoadedPrintSettings loaded = print::LoadPrintSettings();
  // Printed all the same, with what could be read; a scheduled report says
  // why it looks bare.
  if (loaded.problem) Warn(loaded.problem->Said());
  return std::move(loaded.settings);
}

platform::Status WriteReport(const ResultTable& table, const std::string& pdfPath,
                             stocktake::QuantityRule rule, bool declineQuestions, const std::string& subject) {
  if (platform::Status started = StartOffscreenDrawing(); !started) return started;
  report::ReportSource source = SourceOf(table, rule);
  source.subject = subject;
  return WriteReportOf(source, pdfPath, declineQuestions);
}

platform::Status WriteReportOf(const report::ReportSource& source, const std::string& pdfPath,
                               bool declineQuestions) {
  if (platform::Status started = StartOffscreenDrawing(); !started) return started;
  const std::optional<print::PrintSettings> saved = SavedPrintSettings();
  // Saved settings with a line the print dialog would refuse (an edited
  // store) are not used: the report would not be the one the user set up.
  platform::Result<report::ReportSettings> settings = print::SavedReportSettings(saved, source);
  if (!settings)
    return platform::Error::InvalidInput(
        STOCKTAKE_TR("保存的打印设置不能使用：%1").With(settings.error().Said()));
  platform::Result<report::BuiltReport> built =
      report::BuildReportTable(source, *settings, ui::ReportTextWidth());
  if (!built)
    return platform::Error::NotFound(STOCKTAKE_TR("没有写出报表：%1").With(built.error().Said()));
  for (const std::string& notice : built->notices) TellNotice(notice);
  for (const report::ReportQuestion& question : built->questions)
    if (platform::Status answered = AnswerQuestion(question, declineQuestions); !answered)
      return answered;
  return ui::WriteReportPdf(built->table, pdfPath);
}

}  // namespace tools
