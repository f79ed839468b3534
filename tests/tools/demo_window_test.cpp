// What scripts/demo does with a display, in one process on the offscreen
// platform: a host loads libstocktake.so by file and routine name, calls the
// entry routine on the sample database, and the stocktaking window opens.
// The test counts by time, picks locations in the stand-in picker's dialog
// (as a person does in the demo), and keeps screenshots of both in the
// build directory (demo_window.png, demo_picker.png).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

#include <cstdlib>
#include <functional>

#include "module/export_names.h"
#include "platform/library_loader.h"
#include "platform/text_encoding.h"
#include "tests/stocktake/statistics_fixture.h"
#include "tests/support/test_database.h"
#include "tests/tools/run_program.h"

namespace {

// The shown window named `childName`, or else the shown window holding a
// control of that name. A dialog parented to the stocktaking window is also
// its child, so the window itself must not win over the dialog.
QWidget* TopLevelWith(const char* childName) {
  const auto windows = QApplication::topLevelWidgets();
  for (QWidget* w : windows)
    if (w->isVisible() && w->objectName() == childName) return w;
  for (QWidget* w : windows)
    if (w->isVisible() && w->findChild<QWidget*>(childName)) return w;
  return nullptr;
}

// Runs `step` on the top-level window that holds `childName` as soon as it
// is shown, from inside its modal loop; looks every 50 ms for up to 30 s
// (a loaded machine is slow to open a window). Without the window the test
// fails and whatever modal window is open is closed, so nothing hangs.
void WhenShown(const char* childName, std::function<void(QWidget*)> step, int triesLeft = 600) {
  QTimer::singleShot(50, qApp, [=] {
    if (QWidget* w = TopLevelWith(childName)) return step(w);
    if (triesLeft > 0) return WhenShown(childName, step, triesLeft - 1);
    ADD_FAILURE() << "no window with " << childName << " appeared";
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
}

TEST(DemoWindow, OpensOnTheSampleThroughTheBinaryContract) {
  testsupport::TestDatabase db;
  ASSERT_TRUE(stocktake_test::LoadSampleDatabase(db));

  std::string why;
  platform::LibraryHandle module = platform::LoadSiblingLibrary("stocktake", &why);
  ASSERT_TRUE(module) << why;
  auto entry =
      reinterpret_cast<ModuleEntryRoutine>(platform::FindRoutine(module, MODULE_ROUTINE_ENTRY));
  ASSERT_TRUE(entry);

  const std::string bin = tools_test::BinaryDirectory();
  int byTimeRows = -1, byLocationRows = -1;
  bool pickerShown = false;
  WhenShown("超级按钮_统计", [&](QWidget* window) {
    auto* list = window->findChild<QTreeWidget*>("超级列表框_统计");
    window->findChild<QLineEdit*>("日期框_从")->setText("2024-01-01");
    window->findChild<QLineEdit*>("日期框_至")->setText("2024-06-30");
    window->findChild<QAbstractButton*>("超级按钮_统计")->click();
    byTimeRows = list->topLevelItemCount();
    window->grab().save(QString::fromStdString(bin + "demo_window.png"));

    // By location, picked in the stand-in picker's dialog.
    setenv("HOSTKIT_INTERACTIVE", "1", 1);
    window->findChild<QComboBox*>("组合框_类别")->setCurrentIndex(1);
    WhenShown("hostkitPickDialog", [&](QWidget* dialog) {
      pickerShown = true;
      auto* rows = dialog->findChild<QTreeWidget*>("pickList");
      rows->topLevelItem(0)->setCheckState(0, Qt::Checked);
      rows->topLevelItem(3)->setCheckState(0, Qt::Checked);
      dialog->grab().save(QString::fromStdString(bin + "demo_picker.png"));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    window->findChild<QAbstractButton*>("超级按钮_选择")->click();
    unsetenv("HOSTKIT_INTERACTIVE");
    window->findChild<QAbstractButton*>("超级按钮_统计")->click();
    byLocationRows = list->topLevelItemCount();
    window->close();
  });

  auto gbk = [](const char* utf8) { return platform::Utf8ToGbk(utf8); };
  const int32_t result = entry(db.handle(), "0001", "cl_rk", "cl_rkmx", "kqgl_lygl",
                               "kqgl_lyglmx", gbk("货位").c_str());
  EXPECT_EQ(result, 1);
  EXPECT_EQ(byTimeRows, 20) << "page 1 of the half year's materials";
  EXPECT_TRUE(pickerShown);
  EXPECT_EQ(byLocationRows, 2);
  EXPECT_TRUE(QImage(QString::fromStdString(bin + "demo_window.png")).width() > 600);
}

}  // namespace
