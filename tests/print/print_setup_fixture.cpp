/*
 * Builds the world a print setup test runs in and drives its windows. SetUp resets the host kit,
 * the module and the settings file, Open makes the owner and its list once and refills the columns
 * at later calls, and TearDown closes the dialog before the owner goes. Call Open before using the
 * dialog pointer, which Close sets back to null.
 */
#include "tests/print/print_setup_fixture.h"
#include "tests/support/list_report_source.h"

#include <QTimer>

#include <filesystem>
#include <fstream>

#include "hostkit/state/hostkit_state.h"
#include "module/module_globals.h"
#include "platform/settings_store.h"
#include "print/print_setup_window.h"
#include "ui/widgets/list_view.h"
#include "ui/widgets/window_handles.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace testsupport {

void PrintSetupTest::SetUp() {
  hostkit::Reset();
  module::Shutdown();
  module::EnsureInitialised();
  // A file that does not exist is no error here.
  std::filesystem::remove(platform::SettingsLocation());
  ui::SetMessageBoxResponder([this](const ui::MessageBoxRecord& r) {
    boxes.push_back(r);
    return ui::kIdOk;
  });
}

void PrintSetupTest::TearDown() {
  // The dialog was given the owner's list, so it is closed while that list still exists.
  Close();
  owner.reset();
  // The responder captured this fixture and must not outlive it.
  ui::SetMessageBoxResponder({});
  module::Shutdown();
}

print::PrintSetupDialog& PrintSetupTest::Open(const std::vector<std::string>& columns) {
  columns_ = columns;
  if (!owner) {
    owner = std::make_unique<ui::Window>("统计");
    owner->setClientSize(634, 448);
    list = owner->add<ui::ListView>(kResultList, "", {8, 54, 618, 266});
    owner->showModeless();
  }
  while (list->columnCount() > 0) list->deleteColumn(0);
  for (const std::string& title : columns) list->insertColumn(list->columnCount(), title, 80, 0);
  print::OpenPrintSetup(printState, testsupport::ReportSourceProviderOf(list), list);
  QApplication::processEvents();
  dialog = print::CurrentPrintSetupDialog();
  EXPECT_NE(dialog, nullptr);
  return *dialog;
}

void PrintSetupTest::Close() {
  print::ClosePrintSetup();
  QApplication::processEvents();
  dialog = nullptr;
}

void PrintSetupTest::WriteSettingsFile(const std::string& content) {
  std::filesystem::create_directories(std::filesystem::path(platform::SettingsLocation()).parent_path());
  // Binary mode keeps line ends as given, and the temporary stream closes within the statement, so
  // the bytes are written before the next Open.
  std::ofstream(platform::SettingsLocation(), std::ios::binary | std::ios::trunc) << content;
}

void PrintSetupTest::TickPrintColumns(std::initializer_list<int> items) {
  for (int i : items) dialog->printColumns->setChecked(i, true);
}

void PrintSetupTest::WithModal(const std::string& caption, const std::function<void()>& open,
                               const std::function<void(ui::Window&)>& drive) {
  bool appeared = false;
  // Queued first, because open() blocks until the modal window closes; the timer fires inside that
  // window's event loop.
  QTimer::singleShot(0, [&] {
    ui::Window* modal = ui::Window::FromHandle(ui::FindTopLevelWindowByCaption(caption));
    if (!modal) return;
    appeared = true;
    drive(*modal);
    // Whatever the drive left open is closed, so the test never hangs.
    if (modal->isOpen()) modal->close();
  });
  open();
  EXPECT_TRUE(appeared) << caption << " did not open";
}

}  // namespace testsupport
