// A long statistics run in StocktakeWindow: the progress note appears and
// counts the records read, and Esc on it cancels the run, which ends like
// any other run (Ready 1, the button enabled, an empty list and page bar)
// with a message, and keeps nothing of the cancelled run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <memory>

#include "hostkit/state/hostkit_state.h"
#include "paging/pager.h"
#include "tests/stocktake/statistics_window_fixture.h"
#include "ui/progress_note.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace stocktake_test {
namespace {

QProgressDialog* VisibleNote() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* note = qobject_cast<QProgressDialog*>(w); note && note->isVisible()) return note;
  return nullptr;
}

bool AnyNote() {
  for (QWidget* w : QApplication::allWidgets())
    if (qobject_cast<QProgressDialog*>(w)) return true;
  return false;
}

class LongRun : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ui::ProgressNote::SetShowDelayForTests(0);
    ASSERT_TRUE(db.Exec("create table personmanage_sort (id int, 类别编号 varchar(20), 类别名称 varchar(20))"));
    ASSERT_TRUE(db.Exec("insert into personmanage_sort values (1, 'L1', '一号'), (2, 'L2', '二号')"));
    ASSERT_TRUE(db.Exec("create table kg_hpgl (货品编号 varchar(20), 品名 varchar(20))"));
    // One document of 30,000 lines: several progress reports.
    AddIncoming("R1", "2007-01-05", {});
    std::string values;
    for (int i = 0; i < 30000; ++i)
      values += std::string(i ? "," : "") + "('R1', 'G" + std::to_string(i % 50) + "', '1', 'L" +
                std::to_string(1 + i % 2) + "')";
    ASSERT_TRUE(db.Exec("insert into cl_rkmx values " + values));
    OpenWindow();
    SetDates(2007, 1, 1, 2007, 1, 31);
    // A note still alive under a message would show over it, empty.
    ui::SetMessageBoxResponder([this](const ui::MessageBoxRecord& r) {
      boxes.push_back(r);
      noteUnderABox = noteUnderABox || AnyNote();
      return ui::kIdOk;
    });
  }
  void TearDown() override {
    timer.reset();
    ui::ProgressNote::SetShowDelayForTests(300);
    WindowFixture::TearDown();
  }

  // Watches the run from its event loop passes: records what the note said
  // and, when told to, presses Esc on it once it shows.
  void Watch(bool cancel) {
    seenText.clear();
    timer = std::make_unique<QTimer>();
    timer->setInterval(0);
    QObject::connect(timer.get(), &QTimer::timeout, [this, cancel] {
      QProgressDialog* note = VisibleNote();
      if (!note) return;
      seenText = note->labelText().toStdString();
      if (cancel) {
        timer->stop();
        QTest::keyClick(note, Qt::Key_Escape);
      }
    });
    timer->start();
  }

  std::string seenText;
  bool noteUnderABox = false;
  std::unique_ptr<QTimer> timer;
};

TEST_F(LongRun, EscOnTheNoteCancelsTheRunAndTheNextRunCompletes) {
  Watch(true);
  Click(kRunButton);
  EXPECT_NE(seenText.find("已读取"), std::string::npos) << seenText;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "统计已取消，列表已清空，请重新统计。");
  EXPECT_FALSE(noteUnderABox) << "the message comes once the note is gone";
  EXPECT_EQ(boxes[0].caption, "提示");
  EXPECT_EQ(boxes[0].flags, 0x40);
  EXPECT_FALSE(window().running);
  EXPECT_TRUE(RunButtonEnabled());
  EXPECT_EQ(ListColumns(), 0);
  EXPECT_EQ(Caption(kPageLabel), "0/0");
  EXPECT_TRUE(window().results.byTime.empty());
  EXPECT_EQ(VisibleNote(), nullptr);

  boxes.clear();
  Watch(false);
  Click(kRunButton);
  EXPECT_NE(seenText.find("已读取"), std::string::npos) << "the note showed during the run";
  EXPECT_TRUE(boxes.empty());
  ASSERT_EQ(window().results.byTime.size(), 50u);
  EXPECT_EQ(window().results.byTime[0].in, 600 * stocktake::kQuantityScale);
  EXPECT_EQ(Caption(kPageLabel), "1/3");
  EXPECT_EQ(VisibleNote(), nullptr);
}

TEST_F(LongRun, ACancelledLocationRunKeepsThePickForTheNextRun) {
  hostkit::SetAnswer("外部接口_添加人员", "1,2");
  ChooseCategory(1);
  Click(kSelectButton);
  Watch(true);
  Click(kRunButton);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(ListColumns(), 0);
  EXPECT_EQ(Caption(kPageLabel), "0/0");
  EXPECT_EQ(window().pager.TotalRowCount(), 2);  // as the pick left it

  boxes.clear();
  Watch(false);
  Click(kRunButton);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(ListCells(), (Cells{{"L1", "一号", "15000", "0", "15000"}, {"L2", "二号", "15000", "0", "15000"}}));
}

}  // namespace
}  // namespace stocktake_test
