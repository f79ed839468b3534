#include "tools/batch_report.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "print/preview_report_settings.h"
#include "print/print_setup_dialog.h"
#include "print/print_setup_handlers.h"
#include "print/print_setup_window.h"
#include "print/busy_window.h"
#include "print/report_generator.h"
#include "ui/application.h"
#include "ui/report/report_output.h"
#include "ui/widgets/list_view.h"
#include "ui/widgets/message_box.h"

namespace tools {
namespace {

// Every message of the report run goes to standard error instead of a box;
// a question is answered the way that goes on (scale a wide report to the
// paper).
struct MessagesToStderr {
  MessagesToStderr() {
    ui::SetMessageBoxResponder([this](const ui::MessageBoxRecord& box) {
      std::cerr << "stocktake: " << box.caption << ": " << box.text << "\n";
      last = box.text;
      switch (box.flags & 0x0F) {
        case ui::kMbYesNo:
        case ui::kMbYesNoCancel: return ui::kIdYes;
        default: return ui::kIdOk;
      }
    });
  }
  ~MessagesToStderr() { ui::SetMessageBoxResponder(nullptr); }
  std::string last;
};

// The print dialog as the user leaves it for a stock report: the saved
// settings it loads on opening, every column printed, and a statistics row
// summing the quantity columns (whole numbers, no decimal places).
void ChooseWholeReport(print::PrintSetupDialog& d, const ResultTable& table) {
  if (!d.selectAllPrintColumns->isChecked()) d.selectAllPrintColumns->click();
  d.statistics->click();
  print::RebuildStatisticColumns(d);
  for (size_t c = 0; c < table.titles.size(); ++c) {
    if (!IsQuantityColumn(table, c)) continue;
    const int item = d.statisticColumns->findExact(table.titles[c]);
    if (item >= 0) d.statisticColumns->setChecked(item, true);
  }
  d.statisticPlaces->setText("0");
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

std::string CheckReportPath(const std::string& pdfPath) {
  std::error_code ignored;
  const bool existed = std::filesystem::exists(pdfPath, ignored);
  std::FILE* file = std::fopen(pdfPath.c_str(), "ab");
  if (!file) return "cannot write the PDF report to " + pdfPath + ": " + std::strerror(errno);
  std::fclose(file);
  if (!existed) std::remove(pdfPath.c_str());
  return {};
}

std::string WriteReport(int, char**, const ResultTable& table, const std::string& pdfPath) {
  // Nothing is shown: the report is drawn offscreen, whatever display there is.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  NameRuntimeDirectory();
  if (!ui::EnsureApplication()) return "cannot start the offscreen drawing of the report";
  MessagesToStderr messages;

  ui::ListView list(nullptr);
  for (size_t c = 0; c < table.titles.size(); ++c)
    list.insertColumn(static_cast<int>(c), table.titles[c],
                      c < table.widths.size() ? table.widths[c] : 100,
                      stocktake::ResultColumnFormat(c, table.titles.size()));
  for (const auto& row : table.rows) {
    const int r = list.appendRow();
    for (size_t c = 0; c < row.size(); ++c) list.setCellText(r, static_cast<int>(c), row[c].text);
  }

  print::OpenPrintSetup(&list);
  print::PrintSetupDialog* dialog = print::CurrentPrintSetupDialog();
  if (!dialog) return "cannot open the print settings";
  // The preview command refuses these lines before it saves anything, but
  // the store may still hold one (edited by hand, or from elsewhere).
  if (const auto refusal = print::TooManyLineParts(*dialog)) {
    print::ClosePrintSetup();
    ui::ProcessEvents();
    return std::string("the saved print settings cannot be used: ") + refusal->message;
  }
  ChooseWholeReport(*dialog, table);
  const print::ReportSettings settings = print::CollectReportSettings(*dialog, &list);

  std::string error;
  if (!print::BuildReport(&list, settings)) {
    error = "the report was not made" + (messages.last.empty() ? "" : ": " + messages.last);
  } else if (print::BusyWindow* busy = print::CurrentBusyWindow();
             !busy || !ui::WriteReportPdf(busy->dataSource.table(), pdfPath)) {
    error = "cannot write the PDF report to " + pdfPath;
  }
  print::EndBusy();
  print::CloseBusyWindow();
  print::ClosePrintSetup();
  ui::ProcessEvents();
  return error;
}

}  // namespace tools
