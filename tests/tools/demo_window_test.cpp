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
#include <QTreeWidget>

#include <cstdlib>

#include "tests/stocktake/statistics_fixture.h"
#include "tests/support/module_entry.h"
#include "tests/support/shown_window.h"
#include "tests/support/test_database.h"
#include "tests/tools/run_program.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace {

using testsupport::WhenShown;

TEST(DemoWindow, OpensOnTheSampleThroughTheBinaryContract) {
  testsupport::TestDatabase db;
  ASSERT_TRUE(stocktake_test::LoadSampleDatabase(db));

  const platform::Result<ModuleEntryRoutine> loaded = testsupport::LoadModuleEntry();
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  const ModuleEntryRoutine entry = *loaded;

  const std::string bin = tools_test::BinaryDirectory();
  int byTimeRows = -1, byLocationRows = -1;
  bool pickerShown = false;
  WhenShown(kRunButton, [&](QWidget* window) {
    auto* list = window->findChild<QTreeWidget*>(kResultList);
    window->findChild<QLineEdit*>(kFromDateBox)->setText("2024-01-01");
    window->findChild<QLineEdit*>(kToDateBox)->setText("2024-06-30");
    window->findChild<QAbstractButton*>(kRunButton)->click();
    byTimeRows = list->topLevelItemCount();
    window->grab().save(QString::fromStdString(bin + "demo_window.png"));

    // By location, picked in the stand-in picker's dialog.
    setenv("HOSTKIT_INTERACTIVE", "1", 1);
    window->findChild<QComboBox*>(kCategoryBox)->setCurrentIndex(1);
    WhenShown("hostkitPickDialog", [&](QWidget* dialog) {
      pickerShown = true;
      auto* rows = dialog->findChild<QTreeWidget*>("pickList");
      rows->topLevelItem(0)->setCheckState(0, Qt::Checked);
      rows->topLevelItem(3)->setCheckState(0, Qt::Checked);
      dialog->grab().save(QString::fromStdString(bin + "demo_picker.png"));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    window->findChild<QAbstractButton*>(kSelectButton)->click();
    unsetenv("HOSTKIT_INTERACTIVE");
    window->findChild<QAbstractButton*>(kRunButton)->click();
    byLocationRows = list->topLevelItemCount();
    window->close();
  });

  const int32_t result = testsupport::OpenOnMaterialTables(entry, db.handle());
  EXPECT_EQ(result, 1);
  EXPECT_EQ(byTimeRows, 20) << "page 1 of the half year's materials";
  EXPECT_TRUE(pickerShown);
  EXPECT_EQ(byLocationRows, 2);
  EXPECT_TRUE(QImage(QString::fromStdString(bin + "demo_window.png")).width() > 600);
}

}  // namespace
