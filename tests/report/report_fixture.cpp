/*
 * Builds the list that report tests print, answers and records message boxes, and runs the report
 * generator. MakeList creates the window and points `list` into it; Generate hands that list to
 * ReportGenerator and reads the result out of the current BusyWindow. A list therefore has to
 * exist before Generate runs, and the returned table has to be read before TearDown closes that
 * window.
 */
#include "tests/report/report_fixture.h"
#include "tests/support/list_report_source.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include "print/busy_window.h"
#include "print/report_generator.h"
#include "report/report_table.h"
#include "ui/report/report_preview.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace testsupport {

void ReportTest::SetUp() {
  boxes.clear();
  ui::SetMessageBoxResponder([this](const ui::MessageBoxRecord& box) {
    boxes.push_back(box);
    // The low four flag bits tell the buttons: 0x21 leaves 1, a question, which gets `answer`;
    // 0x10 leaves 0 and gets OK.
    return (box.flags & 0x0F) == ui::kMbOk ? ui::kIdOk : answer;
  });
}

void ReportTest::TearDown() {
  CloseAllPreviews();
  print::CloseBusyWindow();
  print::SetBusyIndication(false);
  print::ReplaceReportTemplateForTesting(std::nullopt);
  QApplication::processEvents();
  owner.reset();
  // Removed last because the responder captures this object and has to cover boxes opened during
  // the closing steps above.
  ui::SetMessageBoxResponder({});
}

ui::ListView& ReportTest::MakeList(const std::vector<ListColumn>& columns,
                                   const std::vector<std::vector<std::string>>& rows) {
  // Destroys the window of an earlier call, so a list reference from that call must not be used
  // again.
  owner = std::make_unique<ui::Window>("列表");
  list = owner->add<ui::ListView>(kResultList, "", {0, 0, 600, 400});
  for (const ListColumn& c : columns) {
    list->insertColumn(list->columnCount(), c.title, c.widthPx, c.format);
  }
  for (const auto& cells : rows) {
    const int row = list->appendRow();
    for (size_t c = 0; c < cells.size(); ++c) list->setCellText(row, static_cast<int>(c), cells[c]);
  }
  return *list;
}

ui::ListView& ReportTest::MakeNumberedList(int columns, int count) {
  std::vector<ListColumn> cols;
  for (int c = 0; c < columns; ++c) cols.push_back({"列" + std::to_string(c + 1)});
  std::vector<std::vector<std::string>> rows;
  for (int r = 1; r <= count; ++r) rows.push_back(std::vector<std::string>(columns, std::string("r").append(std::to_string(r))));
  return MakeList(cols, rows);
}

report::ReportSettings ReportTest::Settings(std::vector<int32_t> columns) {
  report::ReportSettings s;
  s.printColumns = std::move(columns);
  s.lineType = 1;
  s.fontSize = 30;
  s.titleFont = {"宋体", "0", "1", "39.6"};
  s.title = "库存盘点表";
  return s;
}

const report::ReportTable& ReportTest::Generate(const report::ReportSettings& settings) {
  print::ReportGenerator(testsupport::ReportSourceOf(list), settings);
  static const report::ReportTable empty;
  print::BusyWindow* busy = print::CurrentBusyWindow();
  // EXPECT, because the ASSERT macros need a function that returns void; the empty table keeps the
  // returned reference valid.
  EXPECT_NE(busy, nullptr);
  return busy ? busy->dataSource.table() : empty;
}

bool ReportTest::WaitFor(const std::function<bool()>& done, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  // The condition is tested before the clock, so one that already holds succeeds even with a limit
  // of 0.
  while (!done()) {
    if (clock.elapsed() > milliseconds) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

void ReportTest::CloseAllPreviews() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowTitle() == QString::fromUtf8(ui::kPreviewCaption)) w->close();
  }
  QApplication::processEvents();
}

std::vector<std::string> RowTexts(const report::ReportTable& table, int row) {
  std::vector<std::string> texts;
  for (int c = 1; c <= table.columnCount(); ++c) texts.push_back(table.text(row, c));
  return texts;
}

}  // namespace testsupport
