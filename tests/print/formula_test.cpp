// Computed columns: the test form of a formula, and FormulaWindow,
// FormulaEditWindow and Delete on real widgets over PrintSetupWindow.
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

#include "module/module_globals.h"
#include "print/formula_rules.h"
#include "print/formula_windows.h"
#include "print/print_state.h"
#include "tests/print/print_setup_fixture.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/focus.h"
#include "ui/widgets/list_view_rows.h"
#include "ui/widgets/push_button.h"

namespace {

using print::MakeTestExpression;
using testsupport::PrintSetupTest;

// A reference is replaced by " 5", so "[入库数量]-[出库数量]*2" turns into " 5- 5*2", which evaluates to
// -5. A bracket that never closes refuses the whole formula, and so does a "]" ahead of the first
// "[".
TEST(MakeTestExpression, ReplacesEveryReferenceByFiveAndRefusesIncompleteOnes) {
  struct {
    const char* formula;
    std::optional<std::string> test;
  } cases[] = {
      {"12*3", "12*3"},
      {"[入库数量]", " 5"},
      {"[入库数量]-[出库数量]*2", " 5- 5*2"},
      {"[a]+[a]*[b]", " 5+ 5* 5"},
      {"[]", " 5"},
      {"[[a]]", " 5]"},  // the first "[" through the first "]"; the rest is left to the evaluator
      {"a]+1", "a]+1"},  // no "[" at all: unchanged
      {"[入库数量", std::nullopt},
      {"[a]+[b", std::nullopt},
      {"]a[b]", std::nullopt},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(MakeTestExpression(c.formula), c.test) << c.formula;
}

// Starts each test with the two quantity columns ticked, so formulas may refer to them, while 商品编号
// and 品名 stay unticked and serve as columns a formula must not use.
class FormulaTest : public PrintSetupTest {
 protected:
  void SetUp() override {
    PrintSetupTest::SetUp();
    Open();
    TickPrintColumns({2, 3});  // 入库数量, 出库数量
  }

  // FormulaWindow: type a title and formula, press 确定; true when it closed.
  bool Add(const std::string& title, const std::string& formula) {
    // Noted inside the drive, because WithModal afterwards closes a window that a refusal left
    // open, and then both outcomes would look alike.
    bool closed = false;
    WithModal("公式设置", [&] { dialog->addComputedColumn->click(); }, [&](ui::Window& w) {
      w.find<ui::EditBox>("新列名编辑框")->setText(title);
      w.find<ui::EditBox>("公式编辑框")->setText(formula);
      w.find<ui::PushButton>("确定")->click();
      closed = !w.isOpen();
    });
    return closed;
  }

  bool Modify(int row, const std::string& title, const std::string& formula) {
    // Menu item 0 works on the selected row, so the row has to be selected before the menu choice.
    ui::SelectRow(*dialog->computedColumns, row);
    bool closed = false;
    WithModal("修改公式设置", [&] { dialog->popupMenu->choose(0); }, [&](ui::Window& w) {
      w.find<ui::EditBox>("新列名编辑框")->setText(title);
      w.find<ui::EditBox>("公式编辑框")->setText(formula);
      w.find<ui::PushButton>("确定")->click();
      closed = !w.isOpen();
    });
    return closed;
  }

  // The list as shown, one title and formula pair per row, to hold against the flat customColumns
  // vector.
  std::vector<std::vector<std::string>> Rows() {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < dialog->computedColumns->rowCount(); ++r)
      rows.push_back({dialog->computedColumns->cellText(r, 0), dialog->computedColumns->cellText(r, 1)});
    return rows;
  }
};

TEST_F(FormulaTest, AddsArithmeticAndSingleReferenceFormulas) {
  EXPECT_TRUE(Add("合计", "12*3"));
  EXPECT_TRUE(Add("入库", "[入库数量]"));
  EXPECT_TRUE(Add("差额", "[入库数量]-[出库数量]*2"));
  EXPECT_TRUE(Add("样式", "[入库数量]*12(52+13)/(14-3)-[出库数量]"));  // the window's own example
  EXPECT_TRUE(boxes.empty());
  // customColumns alternates title and formula, so four columns give eight entries, and row r of
  // the list sits at entries 2r and 2r+1.
  EXPECT_EQ(printState->customColumns,
            (std::vector<std::string>{"合计", "12*3", "入库", "[入库数量]", "差额", "[入库数量]-[出库数量]*2", "样式",
                                      "[入库数量]*12(52+13)/(14-3)-[出库数量]"}));
  EXPECT_EQ(Rows().size(), 4u);
  EXPECT_EQ(Rows()[1], (std::vector<std::string>{"入库", "[入库数量]"}));
}

// Several ways lead to 公式设置有误: "1+" does not evaluate, "[入库数量]/0" is tried as " 5/0" and yields
// empty text, the two bracket cases have no test form, and the last ones name columns that are not
// ticked under exactly that name.
TEST_F(FormulaTest, RefusedEntriesKeepTheWindowOpenWithTheirMessage) {
  struct {
    const char* title;
    const char* formula;
    const char* text;
    const char* caption;
    int flags;
  } cases[] = {
      {"", "1+1", "自定义列标题或者公式填写错误！", "提示", 0x10},
      {"新列", "", "自定义列标题或者公式填写错误！", "提示", 0x10},
      {"新列", "1+", "公式设置有误！", "提示", 0x40},
      {"新列", "[入库数量]/0", "公式设置有误！", "提示", 0x40},
      {"新列", "[入库数量", "公式设置有误！", "提示", 0x40},
      {"新列", "]x[入库数量]", "公式设置有误！", "提示", 0x40},
      // References to what does not print: they would read 0 on every row.
      {"新列", "[不存在]*2", "公式设置有误！", "提示", 0x40},
      {"新列", "[ 入库数量 ]", "公式设置有误！", "提示", 0x40},
      {"新列", "[品名]+1", "公式设置有误！", "提示", 0x40},  // not ticked for print
      {"入库数量", "1", "存在同名列！", "错误", 0x10},  // a ticked printable column
      {"品名", "1", "存在同名列！", "错误", 0x10},      // an unticked one
  };
  for (const auto& c : cases) {
    // Emptied per case, so the single box found below belongs to this case.
    boxes.clear();
    EXPECT_FALSE(Add(c.title, c.formula)) << c.title << " " << c.formula;
    ASSERT_EQ(boxes.size(), 1u) << c.formula;
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, c.caption);
    EXPECT_EQ(boxes[0].flags, c.flags);
  }
  EXPECT_TRUE(printState->customColumns.empty());
  EXPECT_EQ(dialog->computedColumns->rowCount(), 0);
  // A computed column's name is taken too.
  ASSERT_TRUE(Add("差额", "1"));
  // The box of the last table case is still recorded, since the successful Add showed none of its
  // own.
  boxes.clear();
  EXPECT_FALSE(Add("差额", "2"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "存在同名列！");
}

TEST_F(FormulaTest, BadFormulaPutsTheFocusOnTheFormula) {
  // The focus has to be read while the window is up. It opens on the title box, so the two
  // positions can be told apart.
  bool formulaFocused = false;
  WithModal("公式设置", [&] { dialog->addComputedColumn->click(); }, [&](ui::Window& w) {
    EXPECT_TRUE(ui::HasFocus(*w.findControl("新列名编辑框")));
    w.find<ui::EditBox>("新列名编辑框")->setText("新列");
    w.find<ui::EditBox>("公式编辑框")->setText("(1");
    w.find<ui::PushButton>("确定")->click();
    formulaFocused = ui::HasFocus(*w.findControl("公式编辑框"));
  });
  EXPECT_TRUE(formulaFocused);
}

TEST_F(FormulaTest, ColumnChoiceOffersTickedColumnsAndAppendsAReference) {
  std::vector<std::string> offered;
  std::string formula;
  WithModal("公式设置", [&] { dialog->addComputedColumn->click(); }, [&](ui::Window& w) {
    auto* columns = w.find<ui::ComboBox>("列内容");
    for (int i = 0; i < columns->count(); ++i) offered.push_back(columns->itemText(i));
    auto* edit = w.find<ui::EditBox>("公式编辑框");
    // A choice appends to the text already there: "2*" becomes "2*[出库数量]" with item 1, then "-" is
    // typed, and item 0 adds "[入库数量]".
    edit->setText("2*");
    columns->chooseAsUser(1);
    edit->setText(edit->text() + "-");
    columns->chooseAsUser(0);
    formula = edit->text();
    EXPECT_TRUE(ui::HasFocus(*edit));
    w.find<ui::PushButton>("取消")->click();
    EXPECT_FALSE(w.isOpen());
  });
  EXPECT_EQ(offered, (std::vector<std::string>{"入库数量", "出库数量"}));
  EXPECT_EQ(formula, "2*[出库数量]-[入库数量]");
  EXPECT_TRUE(printState->customColumns.empty());  // cancelled
}

TEST_F(FormulaTest, ModifyKeepsOrRenamesTheColumnButNotOntoAnother) {
  ASSERT_TRUE(Add("甲", "1"));
  ASSERT_TRUE(Add("乙", "2"));
  // Choosing this tab as a user fills the statistic list from the ticked and the computed columns,
  // which gives the renames below something to change.
  dialog->tabs->chooseAsUser(2);

  std::string shownTitle, shownFormula;
  ui::SelectRow(*dialog->computedColumns, 0);
  WithModal("修改公式设置", [&] { dialog->popupMenu->choose(0); }, [&](ui::Window& w) {
    shownTitle = w.find<ui::EditBox>("新列名编辑框")->text();
    shownFormula = w.find<ui::EditBox>("公式编辑框")->text();
    // The state holds the old title while the window is open. A title equal to it is accepted
    // below, one equal to any other column is refused.
    EXPECT_EQ(printState->editedColumnName, "甲");
    w.find<ui::PushButton>("取消")->click();
  });
  EXPECT_EQ(shownTitle, "甲");
  EXPECT_EQ(shownFormula, "1");

  EXPECT_TRUE(Modify(0, "甲", "[入库数量]*3"));  // same title: allowed
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(Modify(0, "乙", "1"));  // onto the other computed column
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "存在同名列！");
  EXPECT_FALSE(Modify(1, "出库数量", "1"));  // onto a printable column
  EXPECT_TRUE(Modify(1, "丙", "[出库数量]+1"));
  // Both refused changes left their rows alone: 甲 still has the formula from the first Modify, and
  // 乙 became 丙 only through the last one.
  EXPECT_EQ(printState->customColumns, (std::vector<std::string>{"甲", "[入库数量]*3", "丙", "[出库数量]+1"}));
  EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"甲", "[入库数量]*3"}, {"丙", "[出库数量]+1"}}));
  // The statistic list follows the new name.
  std::vector<std::string> statistic;
  for (int i = 0; i < dialog->statisticColumns->count(); ++i) statistic.push_back(dialog->statisticColumns->itemText(i));
  EXPECT_EQ(statistic, (std::vector<std::string>{"入库数量", "出库数量", "甲", "丙"}));
}

TEST_F(FormulaTest, ModifyWithoutASelectedRowClosesAtOnceAndSilently) {
  ASSERT_TRUE(Add("甲", "1"));
  ui::SelectRow(*dialog->computedColumns, -1);
  dialog->popupMenu->choose(0);  // returns: the window never stays open
  EXPECT_TRUE(boxes.empty());
  // Two entries are the one pair 甲 and 1, so nothing was added or lost.
  EXPECT_EQ(printState->customColumns.size(), 2u);
}

TEST_F(FormulaTest, DeletingTheSecondOfThreeKeepsTheFirstAndThirdInOrder) {
  ASSERT_TRUE(Add("甲", "1"));
  ASSERT_TRUE(Add("乙", "2"));
  ASSERT_TRUE(Add("丙", "3"));
  dialog->tabs->chooseAsUser(2);
  // Two ticked print columns and three computed ones make five.
  ASSERT_EQ(dialog->statisticColumns->count(), 5);

  ui::SelectRow(*dialog->computedColumns, -1);
  // Item 1 is 删除. Without a selected row it answers with a message and must leave the six entries,
  // three pairs, as they are.
  dialog->popupMenu->choose(1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "没有选择任何要删除的列名！");
  EXPECT_EQ(boxes[0].caption, "提示");
  EXPECT_EQ(boxes[0].flags, 0x40);
  EXPECT_EQ(printState->customColumns.size(), 6u);

  // Row 1 is the pair at entries 2 and 3. Both have to go together, or the titles and formulas
  // behind them would be paired wrongly.
  ui::SelectRow(*dialog->computedColumns, 1);
  dialog->popupMenu->choose(1);
  EXPECT_EQ(printState->customColumns, (std::vector<std::string>{"甲", "1", "丙", "3"}));
  EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"甲", "1"}, {"丙", "3"}}));
  EXPECT_EQ(dialog->statisticColumns->findExact("乙"), -1);
  EXPECT_EQ(dialog->statisticColumns->count(), 4);
  // No row stays selected, so a repeated 删除 meets the message above instead of striking the row
  // that moved up.
  EXPECT_EQ(ui::SelectedRow(*dialog->computedColumns), -1);
}

TEST_F(FormulaTest, RightClickOnTheListOffersModifyAndDelete) {
  ASSERT_TRUE(Add("甲", "1"));
  ASSERT_TRUE(Add("乙", "2"));
  auto* tree = qobject_cast<QTreeWidget*>(dialog->computedColumns->widget());
  ASSERT_NE(tree, nullptr);
  // Lets the tree lay out its rows before their rectangles are asked for.
  QApplication::processEvents();
  const QRect second = tree->visualItemRect(tree->topLevelItem(1));
  ui::SelectRow(*dialog->computedColumns, 1);
  QStringList offered;
  // Queued before the event is sent, because it has to act while the menu is up. If no menu
  // appears it returns early, and the empty list of texts fails the check below.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* action : menu->actions()) offered << action->text();
    // As the user does: the second item highlighted, then Enter.
    menu->setActiveAction(menu->actions().at(1));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &enter);
  });
  // visualItemRect gives viewport coordinates, so the event goes to the viewport, with the same
  // point mapped to the screen as its global position.
  QContextMenuEvent event(QContextMenuEvent::Mouse, second.center(), tree->viewport()->mapToGlobal(second.center()));
  QApplication::sendEvent(tree->viewport(), &event);
  EXPECT_EQ(offered, (QStringList{"修改", "删除"}));
  // The selected second row, 乙, was deleted by the menu's second item.
  EXPECT_EQ(printState->customColumns, (std::vector<std::string>{"甲", "1"}));
}

TEST_F(FormulaTest, ReopeningTheDialogStartsWithoutComputedColumns) {
  ASSERT_TRUE(Add("甲", "1"));
  Reopen();
  // Opening clears the columns held in the state, although Reopen passes the same state object
  // again.
  EXPECT_TRUE(printState->customColumns.empty());
  EXPECT_EQ(dialog->computedColumns->rowCount(), 0);
}

}  // namespace
