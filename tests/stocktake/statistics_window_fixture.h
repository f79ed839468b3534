// StocktakeWindow open (not modal, offscreen) over a test database, with
// message boxes answered and recorded instead of shown, and host calls
// recorded by the stand-in siblings from the start of the test on, the
// window's creation included.
#pragma once

#include <gtest/gtest.h>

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

  // Opens the window on `context`, closing the one open before.
  void OpenWindow();
  // Makes `context` name these tables, then opens the window on it.
  void OpenOn(const std::string& master, const std::string& detail, const std::string& extraMaster,
              const std::string& extraDetail);
  // Closes the window, as the user does, and opens a new one.
  void ReopenWindow();
  void CloseWindow();
  stocktake::StocktakeWindow& window() { return *window_; }

  template <class T>
  T& Find(const std::string& name) {
    T* control = window_->find<T>(name);
    if (!control) ADD_FAILURE() << "no control " << name;
    return *control;
  }
  ui::Control& Control(const std::string& name) { return Find<ui::Control>(name); }

  // Resizes the client area and lets the window handle it.
  void ResizeClient(int width, int height);
  void Click(const std::string& button);
  // The user picks a category.
  void ChooseCategory(int index);
  void SetDates(int y1, int m1, int d1, int y2, int m2, int d2);
  std::string Caption(const std::string& label);
  std::string SelectionText();
  bool RunButtonEnabled();
  // Cells of the list as shown now, row by row.
  Cells ListCells();
  std::vector<std::string> ListTitles();
  int ListColumns();
  // Cells of every page, from the first page on (uses the page bar).
  Cells AllPages();
  // Codes of 外部接口_信息框 calls since the last hostkit::Reset.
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
};

}  // namespace stocktake_test
