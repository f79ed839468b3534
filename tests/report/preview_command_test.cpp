// The 打印预览 button of PrintSetupWindow: its checks in order with their
// messages, tabs and focus; saving before the column checks; the
// ReportSettings it collects; the report it hands over to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "module/module_globals.h"
#include "platform/settings_store.h"
#include "print/busy_window.h"
#include "print/preview_report_settings.h"
#include "print/print_setup_window.h"
#include "print/print_state.h"
#include "print/report_generator.h"
#include "report/report_table.h"
#include "tests/print/print_setup_fixture.h"
#include "ui/report/report_preview.h"
#include "ui/widgets/control_font.h"
#include "ui/widgets/focus.h"
#include "ui/widgets/font_dialog.h"
#include "ui/widgets/window_handles.h"

namespace {

// Presses the print dialog's preview button, or collects its settings directly, over a small list,
// then looks at what came out: recorded message boxes, stored settings, the tab shown, and the
// table held by the busy window. The tests share the fixture's list, dialog, boxes and printState,
// so the dialog has to be opened before Press or any change to the list. A click can leave a
// preview window and a busy window behind, which is why cleanup reaches past the dialog. Table
// rows and columns count from 1, while list rows and columns count from 0.
std::vector<std::string> RowTexts(const report::ReportTable& t, int row) {
  std::vector<std::string> texts;
  for (int c = 1; c <= t.columnCount(); ++c) texts.push_back(t.text(row, c));
  return texts;
}

class PreviewCommandTest : public testsupport::PrintSetupTest {
 protected:
  // Closes the preview first, then the busy window and its flag, and lets pending events run while
  // the fixture's objects still exist. The base TearDown therefore comes last.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && w->windowTitle() == QString::fromUtf8(ui::kPreviewCaption)) w->close();
    }
    print::CloseBusyWindow();
    print::SetBusyIndication(false);
    QApplication::processEvents();
    PrintSetupTest::TearDown();
  }

  // Opens the dialog for a list with rows, every print column ticked.
  print::PrintSetupDialog& OpenWithRows() {
    auto& d = Open({"商品编号", "入库数量", "出库数量"});
    // Later expectations rest on these numbers: 30 - 12 gives the computed 18.00, and 30 + 5 gives
    // the total 35.00.
    for (const auto& row : std::vector<std::vector<std::string>>{{"A1", "30", "12"}, {"A2", "5", "1"}}) {
      const int r = list->appendRow();
      for (int c = 0; c < 3; ++c) list->setCellText(r, c, row[c]);
    }
    TickPrintColumns({0, 1, 2});
    return d;
  }

  // Goes through the fixture's dialog pointer, so a dialog must be open. The click runs its
  // handler before returning, so messages can be checked straight after.
  void Press() { dialog->preview->click(); }
};

TEST_F(PreviewCommandTest, ChecksInOrderWithTheirTabAndFocus) {
  struct Case {
    const char* statisticPlaces;
    const char* computedPlaces;
    const char* header;
    const char* footer;
    const char* message;  // "" passes
    int tab;
    const char* focus;
  } cases[] = {
      {"3", "-3", "左|中|右", "", "", -1, ""},
      {"2.9", "-2.9", "", "a|b|c", "", -1, ""},
      {"3.5", "2", "", "", "统计行保留位数的设置范围为-3到3之间！", 2, "统计行保留位数"},
      {"-4", "9", "a|b|c|d", "", "统计行保留位数的设置范围为-3到3之间！", 2, "统计行保留位数"},
      {"2", "-4", "a|b|c|d", "", "新增列保留位数的设置范围为-3到3之间！", 1, "新增列保留位数"},
      {"2", "2", "a|b|c|d", "a|b|c|d", "页眉中设置的“|”不能多于3个！", 0, "页眉"},
      {"2", "2", "", "||||", "页脚中设置的“|”不能多于3个！", 0, "页脚"},
  };
  for (const Case& c : cases) {
    auto& d = OpenWithRows();
    // Starting on tab 1 makes a move to tab 0 or 2 visible as the command's own doing.
    d.tabs->setCurrentIndex(1);
    // Typed while 打统计 was chosen, which enables the box.
    d.statisticPlaces->setEnabled(true);
    d.statisticPlaces->setText(c.statisticPlaces);
    d.computedPlaces->setText(c.computedPlaces);
    d.header->setText(c.header);
    d.footer->setText(c.footer);
    boxes.clear();
    Press();
    if (*c.message == 0) {
      EXPECT_TRUE(boxes.empty()) << c.statisticPlaces;
      EXPECT_NE(ui::FindTopLevelWindowByCaption("打印预览"), 0) << c.statisticPlaces;
    } else {
      // The count is asserted first because boxes[0] below needs an element; a failure here leaves
      // the test at once.
      ASSERT_EQ(boxes.size(), 1u) << c.message;
      EXPECT_EQ(boxes[0].text, c.message);
      EXPECT_EQ(boxes[0].caption, "提示");
      EXPECT_EQ(boxes[0].flags, 0x40);
      EXPECT_EQ(d.tabs->currentIndex(), c.tab) << c.message;
      EXPECT_TRUE(ui::HasFocus(*d.window->findControl(c.focus))) << c.message;
      // Refused before saving: nothing written.
      EXPECT_FALSE(platform::LoadSettings().Has("ID")) << c.message;
      EXPECT_EQ(print::CurrentPrintSetupDialog(), &d);
    }
    // Each case needs a fresh fixture. The passing rows come first and save, so the later checks
    // that no ID is stored need a store that starts empty again. The last SetUp is matched by the
    // framework's own TearDown.
    TearDown();
    SetUp();
  }
}

// Truncation is toward zero: -2.9 becomes -2, where rounding down would give -3. Splitting keeps
// empty parts at either end, yet an empty text gives no parts at all rather than one empty part.
TEST_F(PreviewCommandTest, PlacesAreHandedOnTruncated) {
  auto& d = OpenWithRows();
  d.statisticPlaces->setText("2.9");
  d.computedPlaces->setText("-2.9");
  const report::ReportSettings s = print::CollectReportSettings(d, ui::FontPointSize(*list));
  EXPECT_EQ(s.statisticsPlaces, 2);
  EXPECT_EQ(s.computedPlaces, -2);
  EXPECT_EQ(print::SplitLineParts(""), std::vector<std::string>{});
  EXPECT_EQ(print::SplitLineParts("左|中|右"), (std::vector<std::string>{"左", "中", "右"}));
  EXPECT_EQ(print::SplitLineParts("|x|"), (std::vector<std::string>{"", "x", ""}));
}

// This check runs after saving, so the refused click still leaves ID 1 and the new title in the
// store.
TEST_F(PreviewCommandTest, NoPrintColumnIsRefusedAfterSaving) {
  auto& d = OpenWithRows();
  for (int i = 0; i < d.printColumns->count(); ++i) d.printColumns->setChecked(i, false);
  d.title->setText("盘点");
  Press();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "没有选择要进行打印的列！");
  EXPECT_EQ(boxes[0].caption, "错误");
  EXPECT_EQ(boxes[0].flags, 0x10);
  EXPECT_EQ(d.tabs->currentIndex(), 1);
  const platform::StoredSettings stored = platform::LoadSettings();
  EXPECT_EQ(stored.Number("ID"), 1);
  EXPECT_EQ(stored.Text("标题"), "盘点");
}

TEST_F(PreviewCommandTest, StatisticsWithoutAColumnIsRefusedAfterSaving) {
  auto& d = OpenWithRows();
  d.saveSettings->setChecked(false);
  d.statistics->click();
  Press();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "没有选择要进行统计的列！");
  EXPECT_EQ(boxes[0].flags, 0x10);
  EXPECT_EQ(d.tabs->currentIndex(), 2);
  EXPECT_EQ(platform::LoadSettings().Number("ID"), 0);
  // Tells a stored 0 from an ID that was never written.
  EXPECT_TRUE(platform::LoadSettings().Has("ID"));
}

TEST_F(PreviewCommandTest, UnticKedSaveWritesOnlyIdZeroAndKeepsOlderValues) {
  auto& d = OpenWithRows();
  d.title->setText("旧标题");
  Press();  // saved, previewed
  ASSERT_EQ(platform::LoadSettings().Text("标题"), "旧标题");
  TearDown();
  SetUp();
  // Puts the older record in place by hand after the restart, with ID 1, so that both the change
  // to 0 and the untouched title can be seen.
  ASSERT_TRUE(platform::StoreSettings({{"ID", int32_t{1}}, {"标题", std::string("旧标题")}}).ok());
  auto& again = OpenWithRows();
  again.saveSettings->setChecked(false);
  again.title->setText("新标题");
  Press();
  const platform::StoredSettings stored = platform::LoadSettings();
  EXPECT_EQ(stored.Number("ID"), 0);
  EXPECT_EQ(stored.Text("标题"), "旧标题");
}

TEST_F(PreviewCommandTest, CollectsTheDialogsChoices) {
  auto& d = OpenWithRows();
  d.printColumns->setChecked(0, false);
  d.serialNumbers->setChecked(true);
  d.rowsPerPage->setText("");
  d.fontSize->setText("");
  // The list's font must be set before collecting, as its point size is passed in and stands in
  // for the empty font size box.
  list->setFont("宋体", 9);
  d.fontDialog->setChoice({"黑体", 255, true, 9});
  // Line types count from 1, so the button at index 2 gives 3.
  d.lineStyles[2]->setChecked(true);
  d.paper->setSelectedIndex(3);
  d.landscape->setChecked(true);
  d.pageNumberPosition->setSelectedIndex(5);
  d.centred->setChecked(true);
  d.totals->click();
  // Ticked, but left out while totals is chosen: the first collection holds only "一". It appears
  // after "二" once statistics is clicked.
  d.statisticColumns->addItem("入库数量", true);
  d.remark->setText("备注");
  // Computed columns are kept as a flat list, a title followed by its formula.
  printState->customColumns = {"库存", "[入库数量]-[出库数量]"};

  report::ReportSettings s = print::CollectReportSettings(d, ui::FontPointSize(*list));
  EXPECT_EQ(s.printColumns, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(s.serialNumbers, 1);
  EXPECT_EQ(s.rowsPerPage, 0);
  EXPECT_EQ(s.fontSize, 29);  // 9 x 3.3 = 29.7
  EXPECT_EQ(s.titleFont.name, "黑体");
  EXPECT_EQ(s.titleFont.colour, "255");
  EXPECT_EQ(s.titleFont.bold, "1");
  EXPECT_EQ(s.titleFont.size, "29.7");
  EXPECT_EQ(s.lineType, 3);
  EXPECT_EQ(s.paper, 3);
  EXPECT_EQ(s.orientation, 1);
  EXPECT_EQ(s.pageNumberPosition, 5);
  EXPECT_EQ(s.centred, 1);
  EXPECT_EQ(s.totals, (std::vector<std::string>{"一"}));
  EXPECT_EQ(s.remark, "备注");
  EXPECT_EQ(s.computedColumns, printState->customColumns);

  // Typed sizes are cut to whole numbers, 33.9 to 33 and 12.7 to 12. The typed font size is used
  // as it stands, without the 3.3 factor applied to the list's points.
  d.fontSize->setText("33.9");
  d.rowsPerPage->setText("12.7");
  d.statistics->click();
  s = print::CollectReportSettings(d, ui::FontPointSize(*list));
  EXPECT_EQ(s.fontSize, 33);
  EXPECT_EQ(s.rowsPerPage, 12);
  EXPECT_EQ(s.totals, (std::vector<std::string>{"二", "入库数量"}));
  // A size that would print nothing falls back to the list's font.
  d.fontSize->setText("abc");
  EXPECT_EQ(print::CollectReportSettings(d, ui::FontPointSize(*list)).fontSize, 29);
}

TEST_F(PreviewCommandTest, ColourSchemes) {
  auto& d = OpenWithRows();
  EXPECT_EQ(print::CollectReportSettings(d, ui::FontPointSize(*list)).colours.mode, 0);
  d.builtInColours->click();
  report::ColourScheme k = print::CollectReportSettings(d, ui::FontPointSize(*list)).colours;
  EXPECT_EQ(k.mode, 1);
  // A colour is one number with its first component in the lowest byte: 222 + 57088 + 13500416 =
  // 13557726.
  EXPECT_EQ(k.first, 222 + 256 * 223 + 65536 * 206);
  EXPECT_EQ(k.second, 239 + 256 * 239 + 65536 * 222);
  d.customRows->click();
  d.rowColours[0]->setColour(1);
  d.rowColours[1]->setColour(2);
  d.rowColours[2]->setColour(3);
  k = print::CollectReportSettings(d, ui::FontPointSize(*list)).colours;
  EXPECT_EQ(k.mode, 2);
  EXPECT_EQ(k.third, 3);
  d.customColumns->click();
  // Row and column colours are separate sets: second was 2 from the rows and must now read 5.
  d.columnColours[1]->setColour(5);
  k = print::CollectReportSettings(d, ui::FontPointSize(*list)).colours;
  EXPECT_EQ(k.mode, 3);
  EXPECT_EQ(k.second, 5);
  d.defaultColours->click();
  EXPECT_EQ(print::CollectReportSettings(d, ui::FontPointSize(*list)).colours.mode, 0);
}

TEST_F(PreviewCommandTest, APassingClickBuildsTheReportAndClosesTheDialog) {
  auto& d = OpenWithRows();
  d.title->setText("库存盘点表");
  d.header->setText("左|中|右");
  d.statistics->click();
  d.tabs->chooseAsUser(2);  // lists the ticked columns for totalling
  // Has to follow the tab change, which fills the list that findExact searches.
  d.statisticColumns->setChecked(d.statisticColumns->findExact("入库数量"), true);
  printState->customColumns = {"库存", "[入库数量]-[出库数量]"};
  Press();
  for (const auto& box : boxes) ADD_FAILURE() << box.text;
  print::BusyWindow* busy = print::CurrentBusyWindow();
  ASSERT_NE(busy, nullptr);
  const report::ReportTable& t = busy->dataSource.table();
  EXPECT_EQ(t.text(1, 1), "库存盘点表");
  EXPECT_EQ(t.text(4, 4), "18.00");
  // Rows 1 to 3 hold the title, the header and the column titles, rows 4 and 5 the data, so the
  // statistics land in row 6. Columns not ticked for totalling show dashes.
  EXPECT_EQ(RowTexts(t, 6), (std::vector<std::string>{"统计", "35.00", "-----", "-----"}));
  EXPECT_NE(ui::FindTopLevelWindowByCaption("打印预览"), 0);
  // The dialog goes once the click has been handled.
  QApplication::processEvents();
  EXPECT_EQ(print::CurrentPrintSetupDialog(), nullptr);
}

TEST_F(PreviewCommandTest, DeclinedScalingShowsTheDialogAgainOnItsFirstTab) {
  auto& d = OpenWithRows();
  d.paper->setSelectedIndex(8);  // 三十二开: 770 units for 3 x 200 + a wide column
  d.portrait->setChecked(true);
  printState->customColumns = {"库存", "[入库数量]-[出库数量]"};
  // Starts away from the first tab, so that ending on tab 0 proves the dialog was reset.
  d.tabs->setCurrentIndex(2);
  list->deleteColumn(0);
  list->insertColumn(0, "商品编号", 200, 0);
  // The responder answers in place of a user and records the box itself, since the checks below
  // read boxes.
  ui::SetMessageBoxResponder([this](const ui::MessageBoxRecord& box) {
    boxes.push_back(box);
    return ui::kIdCancel;
  });
  Press();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].flags, 0x21);
  // Closing is deferred to the event loop, so events must run before the dialog's survival means
  // anything.
  QApplication::processEvents();
  ASSERT_EQ(print::CurrentPrintSetupDialog(), &d);
  EXPECT_TRUE(d.window->widget()->isVisible());
  EXPECT_EQ(d.tabs->currentIndex(), 0);
  EXPECT_EQ(ui::FindTopLevelWindowByCaption("打印预览"), 0);
  EXPECT_FALSE(print::BusyIndicationOn());
}

TEST_F(PreviewCommandTest, MissingTemplateClosesTheDialog) {
  OpenWithRows();
  print::ReplaceReportTemplateForTesting(std::string("damaged"));
  Press();
  // Undone before the assertions, because a failing ASSERT_EQ returns at once and would leave the
  // damaged template to later tests.
  print::ReplaceReportTemplateForTesting(std::nullopt);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "找不到打印表格模板！");
  QApplication::processEvents();
  // Unlike a declined scaling, this failure does not bring the dialog back.
  EXPECT_EQ(print::CurrentPrintSetupDialog(), nullptr);
  EXPECT_FALSE(print::BusyIndicationOn());
}

}  // namespace
