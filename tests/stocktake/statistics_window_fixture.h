// StocktakeWindow open (not modal, offscreen) over a test database, with
// message boxes and coded messages recorded instead of shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stocktake/stocktake_window.h"
#include "tests/stocktake/statistics_fixture.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/window.h"

namespace stocktake_test {

using Cells = std::vector<std::vector<std::string>>;

class WindowFixture : public StatisticsFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the window on `context`.
  void OpenWindow();
  // Closes the window, as the user does, and opens a new one.
  void ReopenWindow();
  stocktake::StocktakeWindow& window() { return *window_; }

  void Click(const std::string& button);
  void ChooseCategory(int index);
  void SetDates(int y1, int m1, int d1, int y2, int m2, int d2);
  std::string Caption(const std::string& label);
  std::string SelectionText();
  bool RunButtonEnabled();
  // Cells of the list as shown now.
  Cells ListCells();
  int ListColumns();
  // Cells of every page, from the first page on (uses the page bar).
  Cells AllPages();
  // Codes of 外部接口_信息框 calls since SetUp.
  std::vector<std::string> CodedMessages();

  std::vector<ui::MessageBoxRecord> boxes;

 private:
  std::unique_ptr<stocktake::StocktakeWindow> window_;
};

// The same window over the sample database in place of the fixture's own
// empty tables.
class SampleWindowFixture : public WindowFixture {
 protected:
  void SetUp() override;

  // Opens the window on four tables of the sample.
  void OpenOn(const std::string& master, const std::string& detail, const std::string& extraMaster,
              const std::string& extraDetail);
};

}  // namespace stocktake_test
