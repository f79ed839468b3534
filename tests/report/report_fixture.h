// A printed list on a small window of its own, message boxes answered and
// recorded, and after each test no preview window and no BusyWindow left.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/report_settings.h"
#include "ui/widgets/list_view.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/window.h"

namespace report {
class ReportTable;
}

namespace testsupport {

struct ListColumn {
  std::string title;
  int widthPx = 80;
  int format = 0;
};

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh list with these columns and rows of cell texts.
  ui::ListView& MakeList(const std::vector<ListColumn>& columns,
                         const std::vector<std::vector<std::string>>& rows);
  // `count` rows "r" + row number in every column.
  ui::ListView& MakeNumberedList(int columns, int count);

  // Settings printing the given list columns, line type 1, font size 30.
  static report::ReportSettings Settings(std::vector<int32_t> columns);

  // Runs ReportGenerator on the list and returns the report it left in
  // BusyWindow (fails the test when there is none).
  const report::ReportTable& Generate(const report::ReportSettings& settings);

  // Runs the event loop until `done` or the time is up.
  static bool WaitFor(const std::function<bool()>& done, int milliseconds);
  static void CloseAllPreviews();

  std::unique_ptr<ui::Window> owner;
  ui::ListView* list = nullptr;
  std::vector<ui::MessageBoxRecord> boxes;
  int answer = ui::kIdOk;  // for question boxes
};

// Texts of one table row, columns 1 .. column count.
std::vector<std::string> RowTexts(const report::ReportTable& table, int row);

}  // namespace testsupport
