// PrintSetupWindow on real widgets: design values, creation from the list,
// the saved settings, the click handlers.
#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <QWidget>

#include "hostkit/state/hostkit_state.h"
#include "module/module_globals.h"
#include "platform/settings_store.h"
#include "print/print_settings.h"
#include "print/print_setup_handlers.h"
#include "print/print_setup_settings.h"
#include "print/print_setup_window.h"
#include "print/print_state.h"
#include "tests/print/print_setup_fixture.h"
#include "tests/support/list_report_source.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/focus.h"
#include "ui/widgets/font_dialog.h"
#include "ui/widgets/label.h"
#include "ui/windows/formula_window_definition.h"
#include "ui/windows/print_setup_definition.h"

namespace {

using testsupport::PrintSetupTest;

// Gives the texts in display order, so a comparison also checks the order of the columns.
std::vector<std::string> Items(const ui::CheckListBox& box) {
  std::vector<std::string> items;
  for (int i = 0; i < box.count(); ++i) items.push_back(box.itemText(i));
  return items;
}

int TickedCount(const ui::CheckListBox& box) {
  int n = 0;
  for (int i = 0; i < box.count(); ++i) n += box.isChecked(i);
  return n;
}

// The baseline for a dialog that has loaded nothing: first use, a save switched off, a damaged
// settings file, or a preview window on top. What the column lists contain is left to the callers,
// because it depends on the list being printed and on how the dialog was opened.
void ExpectDesignValues(const print::PrintSetupDialog& d) {
  EXPECT_EQ(d.title->text(), "");
  EXPECT_EQ(d.header->text(), "");
  EXPECT_EQ(d.footer->text(), "");
  EXPECT_EQ(d.remark->text(), "");
  // Neither orientation is chosen at first. Loading saved settings ticks one of the two, so both
  // being empty also shows that nothing was loaded.
  EXPECT_FALSE(d.portrait->isChecked());
  EXPECT_FALSE(d.landscape->isChecked());
  EXPECT_EQ(d.rowsPerPage->text(), "");
  EXPECT_EQ(d.fontSize->text(), "30");
  EXPECT_TRUE(d.saveSettings->isChecked());
  EXPECT_TRUE(d.lineStyles[0]->isChecked());
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(d.lineStyles[i]->isChecked());
  EXPECT_TRUE(d.noTotals->isChecked());
  EXPECT_EQ(d.paper->selectedIndex(), 0);
  EXPECT_EQ(d.pageNumberPosition->selectedIndex(), 0);
  EXPECT_FALSE(d.serialNumbers->isChecked());
  EXPECT_FALSE(d.centred->isChecked());
  EXPECT_FALSE(d.currentPageOnly->isChecked());  // the whole result
  EXPECT_TRUE(d.subjectLine->isChecked());  // the report says what it shows
  for (const ui::CheckBox* box : {d.defaultColours, d.builtInColours, d.customRows, d.customColumns})
    EXPECT_FALSE(box->isChecked());
  // White and disabled go together here: a picker becomes usable only through its own scheme box,
  // 自定义行 or 自定义列, and both boxes are unticked.
  for (int i = 0; i < 3; ++i) {
    for (const ui::ColourPicker* picker : {d.rowColours[i], d.columnColours[i]}) {
      EXPECT_EQ(picker->colour(), 0x00FFFFFF) << picker->name();
      EXPECT_FALSE(picker->isEnabled()) << picker->name();
    }
  }
  EXPECT_FALSE(d.statisticColumns->isEnabled());
  EXPECT_FALSE(d.selectAllStatisticColumns->isEnabled());
  EXPECT_FALSE(d.statisticPlaces->isEnabled());
  EXPECT_EQ(d.statisticPlaces->text(), "2");
  EXPECT_EQ(d.computedPlaces->text(), "2");
  EXPECT_EQ(d.computedColumns->rowCount(), 0);
}

TEST_F(PrintSetupTest, FirstUseShowsTheDesignValuesAndTheListsColumns) {
  // A column left over from an earlier opening. It must be gone from the state once the dialog is
  // up, as checked further down.
  printState->customColumns = {"旧列", "1+1"};
  auto& d = Open();
  ExpectDesignValues(d);
  EXPECT_EQ(d.window->caption(), "打印预览设置");
  EXPECT_EQ(d.window->clientWidth(), 392);
  EXPECT_EQ(d.window->clientHeight(), 358);
  EXPECT_EQ(d.window->widget()->minimumSize(), d.window->widget()->maximumSize());  // fixed border
  EXPECT_EQ(d.tabs->count(), 3);
  EXPECT_EQ(d.tabs->tabText(2), "统计/颜色");
  EXPECT_EQ(d.window->find<ui::Label>("标签19")->caption(), "文本用\"|\"分隔");
  EXPECT_EQ(d.paper->count(), 9);
  EXPECT_EQ(d.paper->itemText(8), "三十二开(97x151毫米)");
  EXPECT_EQ(d.pageNumberPosition->itemText(6), "下右");
  for (const ui::RadioButton* style : d.lineStyles) EXPECT_TRUE(style->hasPicture());
  EXPECT_EQ(d.computedColumns->columnTitle(0), "列名");
  EXPECT_EQ(d.computedColumns->columnWidth(1), 150);
  EXPECT_EQ(d.fontDialog->choice().family, "宋体");

  EXPECT_EQ(Items(*d.printColumns), (std::vector<std::string>{"商品编号", "品名", "入库数量", "出库数量"}));
  // The titles are listed but none is ticked, and the statistic list, which takes its entries from
  // ticked columns, is therefore empty.
  EXPECT_EQ(TickedCount(*d.printColumns), 0);
  EXPECT_EQ(d.statisticColumns->count(), 0);
  EXPECT_TRUE(printState->customColumns.empty());
  // The state remembers the list passed as the last argument of OpenPrintSetup.
  EXPECT_EQ(printState->sourceOwner, list);
  EXPECT_TRUE(ui::HasFocus(*d.title));
  // Not modal: the owner window takes input.
  EXPECT_FALSE(d.window->widget()->isModal());
  EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(PrintSetupTest, PrintButtonSendsItsBreadcrumbAndOpensForAnyList) {
  auto& d = Open({});
  EXPECT_EQ(d.printColumns->count(), 0);
  Close();
  // Drops the host calls recorded while the first dialog opened and closed, so the one breadcrumb
  // counted below comes from the button.
  hostkit::Reset();
  print::PrintButtonClicked(printState, testsupport::ReportSourceProviderOf(list), list);
  QApplication::processEvents();
  auto crumbs = hostkit::CallsOf("外部接口_错误报告");
  ASSERT_EQ(crumbs.size(), 1u);
  EXPECT_EQ(crumbs[0].args[0].value_or(""), "1001_053_1001_007");
  ASSERT_NE(print::CurrentPrintSetupWindow(), nullptr);
  Close();
  // With neither a source provider nor a list the dialog still opens, just without print columns.
  print::OpenPrintSetup(printState, nullptr, nullptr);
  QApplication::processEvents();
  ASSERT_NE(print::CurrentPrintSetupDialog(), nullptr);
  EXPECT_EQ(print::CurrentPrintSetupDialog()->printColumns->count(), 0);
}

// Each window keeps its own state: a dialog open for one window's list is
// not brought to the front for another's, whose columns it does not list.
TEST_F(PrintSetupTest, OpeningForAnotherWindowsStateStartsAFreshDialog) {
  auto& d = Open();
  d.title->setText("输入中");
  auto* other = owner->add<ui::ListView>("明细", "", {8, 330, 300, 100});
  other->insertColumn(0, "日期", 80, 0);
  // A separate state object is what makes the next call start a new dialog; with the same state
  // the open one would be kept, as the next test shows.
  const auto otherState = std::make_shared<print::PrintState>();
  otherState->customColumns = {"旧列", "1"};
  // Called while the first dialog is still open with a typed title. The new dialog must list the
  // other window's one column and have an empty title, and only the state passed in has its
  // computed columns cleared.
  print::OpenPrintSetup(otherState, testsupport::ReportSourceProviderOf(other), other);
  QApplication::processEvents();
  print::PrintSetupDialog* fresh = print::CurrentPrintSetupDialog();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->state, otherState);
  EXPECT_EQ(Items(*fresh->printColumns), (std::vector<std::string>{"日期"}));
  EXPECT_EQ(fresh->title->text(), "");
  EXPECT_TRUE(otherState->customColumns.empty());
  EXPECT_EQ(printState->sourceOwner, list) << "the first window's state is its own";
  // Moves the fixture's pointer on to the dialog that is now current.
  dialog = fresh;
}

TEST_F(PrintSetupTest, OpeningAgainWhileOpenKeepsTheOpenDialog) {
  auto& d = Open();
  d.title->setText("输入中");
  // Same state, so the call neither rebuilds nor reloads: the address is unchanged and the typed
  // title is still there.
  print::OpenPrintSetup(printState, testsupport::ReportSourceProviderOf(list), list);
  EXPECT_EQ(print::CurrentPrintSetupDialog(), &d);
  EXPECT_EQ(d.title->text(), "输入中");
  // Hidden while a preview runs: the print button shows it again.
  d.window->widget()->hide();
  print::OpenPrintSetup(printState, testsupport::ReportSourceProviderOf(list), list);
  EXPECT_TRUE(d.window->widget()->isVisible());
  d.cancel->click();
  // The current dialog is null only after the events have run, and from here d must not be used.
  QApplication::processEvents();
  EXPECT_EQ(print::CurrentPrintSetupDialog(), nullptr);
}

// Every persisted control set away from its design value.
void SetEveryPersistedControl(print::PrintSetupDialog& d) {
  // The values differ from the design values checked in ExpectDesignValues, so a control that was
  // not restored shows up in the comparison. A newly saved control needs a line here to be covered
  // by the save and load tests.
  d.title->setText("盘点报表");
  d.header->setText("左|中|右");
  d.footer->setText("制表人|审核");
  d.remark->setText("第一行\n第二行");
  d.pageNumberPosition->setSelectedIndex(5);
  d.paper->setSelectedIndex(2);
  // Empty differs from the design value 30, which shows that an empty text is restored as empty
  // and does not fall back to the default.
  d.fontSize->setText("");
  d.rowsPerPage->setText("25");
  d.serialNumbers->setChecked(true);
  d.landscape->setChecked(true);
  d.centred->setChecked(true);
  // Clicked, not just set, so that the handler runs and enables the column pickers.
  d.customColumns->click();
  d.columnColours[0]->setColour(0x0000FF);
  d.columnColours[1]->setColour(0x00FF00);
  d.columnColours[2]->setColour(0xFF0000);
  // Set although the row scheme is not the chosen one: the colours of the idle scheme are saved as
  // well.
  d.rowColours[1]->setColour(0x123456);
  d.currentPageOnly->setChecked(true);
  d.subjectLine->setChecked(false);
}

TEST_F(PrintSetupTest, SavedSettingsComeBackInTheNextDialog) {
  auto& first = Open();
  SetEveryPersistedControl(first);
  // The totals choice and its ticked columns come back.
  first.printColumns->setChecked(1, true);
  first.printColumns->setChecked(2, true);
  // The statistic list is disabled until 统计 is chosen, and it gets its entries when the user goes
  // to the third tab.
  first.statistics->click();
  first.tabs->chooseAsUser(2);
  first.statisticColumns->setChecked(1, true);
  // Columns 1 and 2 are ticked, so the statistic list holds 品名 and 入库数量, and item 1 is 入库数量. The
  // name is kept because the position need not be the same in the next dialog.
  const std::string summed = first.statisticColumns->itemText(1);
  // Not persisted: these return to their design values.
  first.lineStyles[2]->setChecked(true);
  first.computedPlaces->setText("3");
  ASSERT_TRUE(print::SaveDialogSettings(first));
  // Taken before Reopen, which closes the dialog that first refers to.
  print::PrintSettings saved = print::SettingsFromDialog(first);

  Reopen();
  auto& d = *dialog;
  EXPECT_EQ(d.title->text(), "盘点报表");
  EXPECT_EQ(d.header->text(), "左|中|右");
  EXPECT_EQ(d.footer->text(), "制表人|审核");
  EXPECT_EQ(d.remark->text(), "第一行\n第二行");
  EXPECT_EQ(d.pageNumberPosition->selectedIndex(), 5);
  EXPECT_EQ(d.paper->selectedIndex(), 2);
  EXPECT_EQ(d.fontSize->text(), "");
  EXPECT_EQ(d.rowsPerPage->text(), "25");
  EXPECT_TRUE(d.serialNumbers->isChecked());
  EXPECT_TRUE(d.landscape->isChecked());
  EXPECT_FALSE(d.portrait->isChecked());
  EXPECT_TRUE(d.centred->isChecked());
  EXPECT_TRUE(d.currentPageOnly->isChecked());
  EXPECT_FALSE(d.subjectLine->isChecked());
  EXPECT_TRUE(d.customColumns->isChecked());
  EXPECT_FALSE(d.customRows->isChecked());
  for (int i = 0; i < 3; ++i) {
    // The pickers' enabled state is not a stored value of its own. It follows from the restored
    // scheme, so this shows the scheme's handler ran during loading.
    EXPECT_TRUE(d.columnColours[i]->isEnabled());
    EXPECT_FALSE(d.rowColours[i]->isEnabled());
  }
  EXPECT_EQ(d.columnColours[0]->colour(), 0x0000FF);
  EXPECT_EQ(d.columnColours[2]->colour(), 0xFF0000);
  EXPECT_EQ(d.rowColours[1]->colour(), 0x123456);
  // This one was never changed, so white was saved and white came back.
  EXPECT_EQ(d.rowColours[0]->colour(), 0xFFFFFF);
  // The whole record, field by field, equals what was saved.
  print::PrintSettings restored = print::SettingsFromDialog(d);
  EXPECT_EQ(print::SavedValuesOf(restored).size(), print::SavedValuesOf(saved).size());
  auto a = print::SavedValuesOf(restored), b = print::SavedValuesOf(saved);
  // Both lists come from the same function in the same order, so equal indexes mean the same
  // setting, and settings without a check of their own above are compared too.
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].data, b[i].data) << a[i].name;

  EXPECT_TRUE(d.statistics->isChecked());
  // The choice alone enables the list, before any print column is ticked in the new dialog.
  EXPECT_TRUE(d.statisticColumns->isEnabled());
  // Ticked again once its print column is (a tab change keeps the tick).
  d.printColumns->setChecked(1, true);
  d.printColumns->setChecked(2, true);
  d.tabs->chooseAsUser(2);
  // Print column ticks are not restored, so the saved column can appear only after they are set
  // again and the tab is entered. Of the two entries just the saved one may be ticked, hence the
  // count of 1.
  ASSERT_GE(d.statisticColumns->findExact(summed), 0);
  EXPECT_TRUE(d.statisticColumns->isChecked(d.statisticColumns->findExact(summed)));
  EXPECT_EQ(TickedCount(*d.statisticColumns), 1);

  EXPECT_TRUE(d.lineStyles[0]->isChecked());
  EXPECT_EQ(d.computedPlaces->text(), "2");
}

TEST_F(PrintSetupTest, UntickedSaveWritesOnlyIdZeroAndTheNextDialogLoadsNothing) {
  auto& first = Open();
  SetEveryPersistedControl(first);
  ASSERT_TRUE(print::SaveDialogSettings(first));
  // Typed after the first save. The second save, with the box unticked, must not store it, so the
  // file keeps 盘点报表 next to the new ID 0.
  first.title->setText("不会保存");
  first.saveSettings->click();
  ASSERT_FALSE(first.saveSettings->isChecked());
  ASSERT_TRUE(print::SaveDialogSettings(first));

  Reopen();
  // ID 0 makes loading stop before the other values, although they are still in the file, as the
  // checks below read them directly.
  ExpectDesignValues(*dialog);
  platform::StoredSettings stored = platform::LoadSettings();
  EXPECT_EQ(stored.Number("ID"), 0);
  EXPECT_EQ(stored.Text("标题"), "盘点报表");
  EXPECT_EQ(stored.Text("增加序号"), "真");
}

TEST_F(PrintSetupTest, SavedValuesFollowTheReadingOrderWithCentringBeforeOrientation) {
  std::vector<std::string> names;
  // Default settings are enough here, since the names and their order do not depend on the values.
  for (const auto& v : print::SavedValuesOf({})) names.push_back(v.name);
  EXPECT_EQ(names, (std::vector<std::string>{"ID", "标题", "页眉", "页脚", "备注", "页号位置", "纸张", "字体大小",
                                             "每页行数", "增加序号", "居中打印", "纸张方向", "默认色", "自配色",
                                             "自定义行", "自定义列", "行标", "奇行", "偶行", "列标", "奇列",
                                             "偶列", "只打印当前页", "合计方式", "统计列",
                                             "不注明统计范围"}));
  auto values = print::SavedValuesOf({});
  // Entry 9 is 增加序号 in the order above, and a false choice is stored as the text 假. std::get
  // throws when the entry holds another type, so the type is checked along with the value.
  EXPECT_EQ(std::get<std::string>(values[9].data), "假");
  EXPECT_EQ(std::get<int32_t>(values[0].data), 1);
}

// The yes/no text is compared exactly: "true", "1" and even 真 with a space behind it leave the box
// unticked. Orientation is looser, since both 5 and -1 give landscape and 0 alone gives portrait.
TEST_F(PrintSetupTest, OnlyTheExactYesTicksAndAnyOrientationButZeroIsLandscape) {
  struct {
    const char* serial;
    int32_t orientation;
    bool ticked;
    bool landscape;
  } cases[] = {
      {"真", 0, true, false}, {"1", 5, false, true}, {"true", 1, false, true},
      {"True", -1, false, true}, {"假", 0, false, false}, {"真 ", 0, false, false}, {"", 0, false, false},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(platform::StoreSettings({{"ID", 1}, {"增加序号", std::string(c.serial)}, {"纸张方向", c.orientation}}).ok());
    auto& d = Open();
    EXPECT_EQ(d.serialNumbers->isChecked(), c.ticked) << c.serial;
    EXPECT_EQ(d.landscape->isChecked(), c.landscape) << c.orientation;
    EXPECT_EQ(d.portrait->isChecked(), !c.landscape) << c.orientation;
    // Needed in the loop, because Open would keep a dialog that is still up for the same state,
    // and the next case's stored values would not be read.
    Close();
  }
  // A yes/no value stored as a number is no "真" either.
  ASSERT_TRUE(platform::StoreSettings({{"ID", 1}, {"增加序号", 1}}).ok());
  EXPECT_FALSE(Open().serialNumbers->isChecked());
}

TEST_F(PrintSetupTest, DamagedOrCutOffSettingsFileGivesTheDesignValuesAndAWarningNamingIt) {
  auto& first = Open();
  SetEveryPersistedControl(first);
  ASSERT_TRUE(print::SaveDialogSettings(first));
  Close();
  // Takes the bytes of a real saved file, so that the cut and the converted versions below start
  // from valid content.
  std::ifstream in(platform::SettingsLocation(), std::ios::binary);
  std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(whole.size(), 100u);
  // The length 11 in the second entry keeps the NUL byte and the text behind it; without it the
  // string would end after two bytes.
  const std::string damaged[] = {
      whole.substr(0, whole.size() / 2),       // cut off mid-write
      std::string("\xff\xfe\x00garbage\n", 11),  // not a settings file
      std::string(5000, '\x7f'),
  };
  for (const std::string& content : damaged) {
    WriteSettingsFile(content);
    // Cleared before opening, since the one warning expected is shown while the dialog loads the
    // file.
    boxes.clear();
    ExpectDesignValues(Open());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "警告");
    EXPECT_NE(boxes[0].text.find(platform::SettingsLocation()), std::string::npos) << boxes[0].text;
    Close();
  }

  // Written elsewhere: CR LF line ends, no line end after the last line.
  std::string crlf;
  // Leaves out the last byte, the final line end, and writes CR LF for each remaining LF. The
  // remark must still come back with a plain LF between its two lines.
  for (char c : whole.substr(0, whole.size() - 1)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  WriteSettingsFile(crlf);
  boxes.clear();
  auto& again = Open();
  EXPECT_EQ(again.title->text(), "盘点报表");
  EXPECT_EQ(again.remark->text(), "第一行\n第二行");
  EXPECT_EQ(again.paper->selectedIndex(), 2);
  EXPECT_TRUE(boxes.empty());
  Close();
}

TEST_F(PrintSetupTest, SelectAllPrintColumnsFillsTheStatisticColumns) {
  auto& d = Open();
  // The statistic list follows at once, without a change of tab. Its new entries start unticked,
  // because 统计列全选 is not ticked.
  d.selectAllPrintColumns->click();
  EXPECT_EQ(TickedCount(*d.printColumns), 4);
  EXPECT_EQ(Items(*d.statisticColumns), Items(*d.printColumns));
  EXPECT_EQ(TickedCount(*d.statisticColumns), 0);
  d.selectAllPrintColumns->click();
  EXPECT_EQ(TickedCount(*d.printColumns), 0);
  EXPECT_EQ(d.statisticColumns->count(), 0);
}

TEST_F(PrintSetupTest, StatisticTabListsTickedPrintColumnsThenComputedColumns) {
  auto& d = Open();
  for (const char* name : {"差额", "两倍"}) {
    // Rows are put straight into the list control, without the formula window, which shows that
    // the tab takes the names from the first cell of its rows.
    int row = d.computedColumns->appendRow();
    d.computedColumns->setCellText(row, 0, name);
  }
  // Ticked in the order 3, 1, but listed in the order of the print columns: 品名 is item 1 and 出库数量
  // is item 3.
  TickPrintColumns({3, 1});
  d.tabs->chooseAsUser(2);
  EXPECT_EQ(Items(*d.statisticColumns), (std::vector<std::string>{"品名", "出库数量", "差额", "两倍"}));
  EXPECT_EQ(TickedCount(*d.statisticColumns), 0);
  // With 统计列全选 ticked the rebuilt list is all ticked.
  d.statistics->click();
  d.selectAllStatisticColumns->click();
  // Leaving the tab and coming back as a user rebuilds the list. Two print columns and two
  // computed ones then give four ticks.
  d.tabs->chooseAsUser(0);
  d.tabs->chooseAsUser(2);
  EXPECT_EQ(TickedCount(*d.statisticColumns), 4);
  d.selectAllStatisticColumns->click();
  EXPECT_EQ(TickedCount(*d.statisticColumns), 0);
  // Selecting a tab by program rebuilds nothing.
  d.statisticColumns->setChecked(0, true);
  d.tabs->setCurrentIndex(0);
  d.tabs->setCurrentIndex(2);
  EXPECT_TRUE(d.statisticColumns->isChecked(0));
}

// Goes back to 统计 between the two other choices, so that each of them is seen to disable controls
// that were enabled just before.
TEST_F(PrintSetupTest, TotalsChoiceEnablesTheStatisticControlsOnlyForStatistics) {
  auto& d = Open();
  d.statistics->click();
  EXPECT_TRUE(d.statisticColumns->isEnabled());
  EXPECT_TRUE(d.selectAllStatisticColumns->isEnabled());
  EXPECT_TRUE(d.statisticPlaces->isEnabled());
  d.totals->click();
  EXPECT_FALSE(d.statisticColumns->isEnabled());
  EXPECT_FALSE(d.statisticPlaces->isEnabled());
  d.statistics->click();
  d.noTotals->click();
  EXPECT_FALSE(d.selectAllStatisticColumns->isEnabled());
}

// These are check boxes, so the click handlers have to do what radio buttons would: clear the
// other three and enable the matching pickers. Unlike radio buttons, they may all end up unticked.
TEST_F(PrintSetupTest, ColourSchemeBoxesActAsOneChoice) {
  auto& d = Open();
  auto rowsEnabled = [&] { return d.rowColours[0]->isEnabled() && d.rowColours[1]->isEnabled() && d.rowColours[2]->isEnabled(); };
  auto columnsEnabled = [&] { return d.columnColours[0]->isEnabled() && d.columnColours[1]->isEnabled() && d.columnColours[2]->isEnabled(); };
  // In the order default, built-in, rows, columns, which is how the expected vectors below are to
  // be read.
  auto ticked = [&] {
    return std::vector<bool>{d.defaultColours->isChecked(), d.builtInColours->isChecked(), d.customRows->isChecked(),
                             d.customColumns->isChecked()};
  };
  d.customRows->click();
  EXPECT_EQ(ticked(), (std::vector<bool>{false, false, true, false}));
  EXPECT_TRUE(rowsEnabled());
  EXPECT_FALSE(columnsEnabled());
  d.customColumns->click();
  EXPECT_EQ(ticked(), (std::vector<bool>{false, false, false, true}));
  EXPECT_FALSE(rowsEnabled());
  EXPECT_TRUE(columnsEnabled());
  d.builtInColours->click();
  EXPECT_EQ(ticked(), (std::vector<bool>{false, true, false, false}));
  EXPECT_FALSE(columnsEnabled());
  // Enables the row pickers again, so that the next click has something to disable.
  d.customRows->click();
  d.defaultColours->click();
  EXPECT_EQ(ticked(), (std::vector<bool>{true, false, false, false}));
  EXPECT_FALSE(rowsEnabled());
  d.defaultColours->click();  // unticked: nothing else changes
  EXPECT_EQ(ticked(), (std::vector<bool>{false, false, false, false}));
  d.customColumns->click();
  d.customColumns->click();  // unticked: its pickers go grey again
  EXPECT_FALSE(columnsEnabled());
}

TEST_F(PrintSetupTest, RestoringAConflictingSchemeRunsTheHandlersInOrder) {
  // Both 默认色 and 自定义行 stored as yes: the row scheme's handler runs last.
  ASSERT_TRUE(platform::StoreSettings({{"ID", 1}, {"默认色", std::string("真")}, {"自定义行", std::string("真")},
                                       {"自定义列", std::string("真")}, {"奇行", 0x00ABCDEF}}).ok());
  auto& d = Open();
  // Ticking a scheme clears the others, so of three stored as yes the one whose handler runs last
  // is left: 自定义行.
  EXPECT_FALSE(d.defaultColours->isChecked());
  EXPECT_TRUE(d.customRows->isChecked());
  EXPECT_FALSE(d.customColumns->isChecked());
  EXPECT_TRUE(d.rowColours[1]->isEnabled());
  EXPECT_EQ(d.rowColours[1]->colour(), 0x00ABCDEF);
  // Colours of a value that is missing read as 0 (black).
  EXPECT_EQ(d.columnColours[0]->colour(), 0);
}

TEST_F(PrintSetupTest, FontAndColourDialogsGiveTheirChoiceToTheControls) {
  auto& d = Open();
  ui::FontChoice offered;
  // Stands in for the real font dialog: it notes the font it is offered and returns a changed
  // copy, so both directions of the exchange can be checked.
  ui::SetFontDialogResponder([&](const ui::FontChoice& current) {
    offered = current;
    ui::FontChoice chosen = current;
    chosen.family = "黑体";
    chosen.pointSize = 12;
    chosen.bold = true;
    chosen.colour = 0xFF;
    return std::optional<ui::FontChoice>(chosen);
  });
  d.titleFont->click();
  EXPECT_EQ(offered.family, "宋体");
  EXPECT_EQ(d.fontDialog->choice().family, "黑体");
  EXPECT_TRUE(d.fontDialog->choice().bold);
  // An empty optional stands for a cancelled dialog, so size 12 from the first choice has to
  // survive.
  ui::SetFontDialogResponder([](const ui::FontChoice&) { return std::optional<ui::FontChoice>(); });
  d.titleFont->click();  // cancelled: the earlier choice stays
  EXPECT_EQ(d.fontDialog->choice().pointSize, 12);
  // The first responder wrote to a local variable. Responders are taken out again before the test
  // ends, so that later tests do not meet them.
  ui::SetFontDialogResponder({});

  int asked = 0;
  ui::SetColourDialogResponder([&](int32_t) {
    ++asked;
    return std::optional<int32_t>(0x00C0FFEE & 0xFFFFFF);
  });
  // A disabled picker reports false and never reaches the responder, so the counter stays at 0
  // until 自定义行 enables it.
  EXPECT_FALSE(d.rowColours[0]->click());  // disabled: opens nothing
  EXPECT_EQ(asked, 0);
  d.customRows->click();
  EXPECT_TRUE(d.rowColours[0]->click());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(d.rowColours[0]->colour(), 0x00C0FFEE & 0xFFFFFF);
  ui::SetColourDialogResponder({});
}

TEST_F(PrintSetupTest, PreviewWindowOnTopLeavesTheNewDialogAtItsDesignValues) {
  // Settings that would be loaded are in place, so an empty title below means loading was skipped,
  // not that there was nothing to load.
  ASSERT_TRUE(platform::StoreSettings({{"ID", 1}, {"标题", std::string("已保存")}}).ok());
  ui::Window preview("打印预览");
  preview.showModeless();
  QApplication::setActiveWindow(preview.widget());
  QApplication::processEvents();
  // The whole test rests on the preview being the active window when the dialog opens, so it stops
  // here if activation did not work.
  ASSERT_EQ(QApplication::activeWindow(), preview.widget());
  printState->customColumns = {"留下", "1"};
  auto& d = Open();
  ExpectDesignValues(d);
  EXPECT_EQ(d.printColumns->count(), 0);
  EXPECT_EQ(d.statisticColumns->count(), 0);
  EXPECT_FALSE(ui::HasFocus(*d.title));
  // The skipped filling also skips the clearing: the pair 留下 and 1 stays in the state, where a
  // normal opening would empty it.
  EXPECT_EQ(printState->customColumns.size(), 2u);
  // Without this the next Open would find the unfilled dialog still up for the same state and keep
  // it.
  Close();
  preview.close();
  // Any other window on top: the dialog fills as usual.
  QApplication::setActiveWindow(owner->widget());
  EXPECT_EQ(Open().title->text(), "已保存");
}

TEST_F(PrintSetupTest, StoreThatCannotBeWrittenIsReportedAndTheDialogCarriesOn) {
  auto& d = Open();
  const std::string dir = std::getenv("STOCKTAKE_SETTINGS_DIR");
  // A directory takes the name of the settings file, so opening that path for writing fails
  // whatever the user's rights are.
  std::filesystem::create_directories(std::filesystem::path(dir) / "blocked" / "打印设置.conf");
  setenv("STOCKTAKE_SETTINGS_DIR", (dir + "/blocked").c_str(), 1);
  EXPECT_FALSE(print::SaveDialogSettings(d));
  // Put back before the first ASSERT, which could leave the test early and let later tests run on
  // the blocked directory.
  setenv("STOCKTAKE_SETTINGS_DIR", dir.c_str(), 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "警告");
  EXPECT_EQ(boxes[0].flags, 0x30);
  // rfind from position 0 can match just at the start, so this checks the prefix and leaves the
  // reason after it open.
  EXPECT_EQ(boxes[0].text.rfind("打印设置未能保存：", 0), 0u);
  EXPECT_NE(print::CurrentPrintSetupDialog(), nullptr);
}

}  // namespace

namespace {

// Every control of both tables sits on its named parent at its geometry.
void ExpectBuiltAsTabled(const ui::Window& window, std::span<const ui::DialogControlDefinition> table) {
  for (const auto& row : table) {
    const ui::Control* control = window.findControl(row.name);
    ASSERT_NE(control, nullptr) << row.name;
    const std::string parent = row.parent;
    // An empty parent name in the table means the window itself; otherwise the parent is looked up
    // by its name.
    QWidget* expectedParent = parent.empty() ? window.widget() : window.findControl(parent)->widget();
    EXPECT_EQ(control->widget()->parentWidget(), expectedParent) << row.name;
    if (row.kind == ui::DialogKind::TabPage || row.kind == ui::DialogKind::FontDialog ||
        row.kind == ui::DialogKind::PopupMenu)
      continue;  // cover their tab control / have no visible area
    const ui::Rect g = control->geometry();
    EXPECT_TRUE(g.left == row.geometry.left && g.top == row.geometry.top && g.width == row.geometry.width &&
                g.height == row.geometry.height)
        << row.name << " at " << g.left << "," << g.top << " " << g.width << "x" << g.height;
    // The disabled flag is one bit of the state, so other bits may be set without affecting this
    // check.
    EXPECT_EQ(control->isEnabled(), !(row.state & ui::kDisabled)) << row.name;
  }
}

TEST_F(PrintSetupTest, EveryControlIsBuiltOnItsParentAtItsPlace) {
  auto& d = Open();
  ExpectBuiltAsTabled(*d.window, ui::PrintSetupControls());
  // Built directly from its table, without a print dialog and without being shown, since parents
  // and geometry need neither.
  ui::Window formula;
  ui::BuildFormulaWindow(formula, ui::kFormulaCaption);
  ExpectBuiltAsTabled(formula, ui::FormulaWindowControls());
  EXPECT_EQ(formula.clientWidth(), 407);
  EXPECT_EQ(formula.clientHeight(), 136);
}

}  // namespace
