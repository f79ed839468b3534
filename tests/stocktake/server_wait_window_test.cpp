// StocktakeWindow while the server holds a statement up (its table locked
// by another connection): the window goes on painting, the note says what
// it waits for, 取消 is taken at once and acts when the server answers, and
// the connection is fit for the next run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <mysql.h>

#include "tests/stocktake/statistics_window_fixture.h"
#include "tests/support/test_database.h"
#include "tests/support/watchdog.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace stocktake_test {
namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class ServerWaitWindow : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ASSERT_TRUE(db.Exec("create table kg_hpgl (货品编号 varchar(20), 品名 varchar(20))"));
    ASSERT_TRUE(db.Exec("insert into kg_hpgl values ('G1', '螺栓'), ('G2', '垫圈')"));
    AddIncoming("R1", "2024-03-01", {{"G1", "5", "L1"}, {"G2", "3", "L2"}});
    OpenWindow();
    SetDates(2024, 3, 1, 2024, 3, 31);
    locker = mysql_init(nullptr);
    ASSERT_TRUE(mysql_real_connect(locker, nullptr, "root", nullptr, db.name().c_str(), 0,
                                   testsupport::TestServerSocket().c_str(), 0))
        << mysql_error(locker);
  }
  void TearDown() override {
    if (locker) mysql_close(locker);
    WindowFixture::TearDown();
  }
  bool Locker(const char* sql) { return mysql_query(locker, sql) == 0; }

  MYSQL* locker = nullptr;
};

TEST_F(ServerWaitWindow, ALockedTableLeavesTheWindowPaintingAndCancelActsWhenTheServerAnswers) {
  testsupport::Watchdog watchdog("a run held up by a lock", std::chrono::seconds(120));
  ASSERT_TRUE(Locker("lock tables cl_rkmx write, cl_rk write"));
  PaintCounter counter;
  QWidget* list = window().findControl(kResultList)->widget();
  list->installEventFilter(&counter);

  std::string waiting, cancelling;
  int paintsWhileHeld = -1;
  bool cancelButtonOff = false;
  const auto note = [] { return QApplication::activeModalWidget() ? qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()) : nullptr; };
  QTimer::singleShot(1500, [&] {
    QProgressDialog* n = note();
    ASSERT_NE(n, nullptr) << "no note while the server holds the statement";
    waiting = n->labelText().toStdString();
    counter.paints = 0;
    list->update();
  });
  QTimer::singleShot(1800, [&] {
    paintsWhileHeld = counter.paints;
    QProgressDialog* n = note();
    ASSERT_NE(n, nullptr);
    n->findChild<QPushButton*>()->click();
  });
  QTimer::singleShot(2200, [&] {  // within half a second of 取消
    QProgressDialog* n = note();
    ASSERT_NE(n, nullptr) << "the note went before the server answered";
    cancelling = n->labelText().toStdString();
    cancelButtonOff = !n->findChild<QPushButton*>()->isEnabled();
    ASSERT_TRUE(Locker("unlock tables"));
  });
  boxes.clear();
  Click(kRunButton);

  EXPECT_NE(waiting.find("正在等待数据库服务器答复"), std::string::npos) << waiting;
  EXPECT_GT(paintsWhileHeld, 0) << "the window did not repaint while the server held the statement";
  EXPECT_NE(cancelling.find("正在取消"), std::string::npos) << cancelling;
  EXPECT_TRUE(cancelButtonOff);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "统计已取消，列表已清空，请重新统计。");
  EXPECT_TRUE(ListCells().empty());

  // Nothing of the cancelled run is left on the connection.
  boxes.clear();
  Click(kRunButton);
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(ListCells().empty());
}

}  // namespace
}  // namespace stocktake_test
