// A PrintSetupWindow opened over a small owner window on the offscreen
// platform: the owner holds the list to print (its columns are the
// printable columns), message boxes are answered and recorded, the settings
// store starts empty in the test's private directory.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/print_setup_dialog.h"
#include "print/print_state.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/window.h"

namespace testsupport {

class PrintSetupTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the dialog for a list with these column titles.
  print::PrintSetupDialog& Open(const std::vector<std::string>& columns = {"商品编号", "品名", "入库数量",
                                                                           "出库数量"});
  // Closes it and lets the event loop dispose of it.
  void Close();
  void Reopen() {
    Close();
    Open(columns_);
  }
  // Replaces the settings file with these bytes.
  void WriteSettingsFile(const std::string& content);
  void TickPrintColumns(std::initializer_list<int> items);

  // Runs `drive` on the modal window captioned `caption` once it is up,
  // then `open` (which shows it and returns when it has closed). Fails when
  // the window never appears or stays open afterwards.
  void WithModal(const std::string& caption, const std::function<void()>& open,
                 const std::function<void(ui::Window&)>& drive);

  print::PrintSetupDialog* dialog = nullptr;
  std::unique_ptr<ui::Window> owner;
  // What the owner hands the dialog at each opening, as a window keeps it.
  std::shared_ptr<print::PrintState> printState = std::make_shared<print::PrintState>();
  ui::ListView* list = nullptr;
  std::vector<ui::MessageBoxRecord> boxes;

 private:
  std::vector<std::string> columns_;
};

}  // namespace testsupport
