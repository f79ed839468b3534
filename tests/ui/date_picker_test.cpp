// The date box as a clerk uses it: click in, type, confirm; the calendar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "ui/widgets/date_picker.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/window.h"

namespace {

// Drives a date box in a real window through simulated mouse clicks and keys, then checks four
// things against each other: the date it holds, the text it shows, its refusal state and the
// messages raised. The fixture starts each test at 2024-06-15 and gives the window a second box,
// so focus has somewhere to come from and go to. Message texts collect in a list that the tests
// compare.
class DatePickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.setClientSize(300, 80);
    picker = window.add<ui::DatePicker>("日期框_从", "", {10, 10, 111, 20});
    other = window.add<ui::EditBox>("编辑框_部门", "", {10, 40, 111, 20});
    ASSERT_TRUE(picker->setDate({2024, 6, 15}));
    window.showModeless();
    // Qt gives a widget keyboard focus only while its window is active, so the focus moves in the
    // tests depend on this wait.
    window.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    ui::SetMessageBoxResponder([this](const ui::MessageBoxRecord& r) {
      boxes.push_back(r.text);
      return ui::kIdOk;
    });
  }
  // The responder captures this fixture, so it must be gone before the fixture is destroyed.
  void TearDown() override { ui::SetMessageBoxResponder({}); }

  QLineEdit* Edit() { return qobject_cast<QLineEdit*>(picker->widget()); }

  // A click into the box (from elsewhere), the keys, then Enter.
  void ClickAndType(const QString& keys) {
    // After an earlier case the box still has focus; moving it away makes the next click a fresh
    // entry, where typing replaces the old text.
    other->widget()->setFocus();
    QTest::mouseClick(Edit(), Qt::LeftButton, {}, QPoint(30, 10));
    QTest::keyClicks(Edit(), keys);
    QTest::keyClick(Edit(), Qt::Key_Return);
  }

  ui::Window window{"日期"};
  ui::DatePicker* picker = nullptr;
  ui::EditBox* other = nullptr;
  std::vector<std::string> boxes;
};

TEST_F(DatePickerTest, ClickingInAndTypingReplacesTheDate) {
  struct {
    const char* keys;
    ui::Date date;
    const char* shown;
  } cases[] = {
      {"20240131", {2024, 1, 31}, "2024-01-31"},
      {"2024-02-29", {2024, 2, 29}, "2024-02-29"},
      {"2023/3/5", {2023, 3, 5}, "2023-03-05"},
      // No such day: not taken, left as typed for the clerk to mend, and
      // said at Enter; the last good date stays the box's date.
      {"20230229", {2023, 3, 5}, "20230229"},
      {"hello", {2023, 3, 5}, "hello"},
  };
  // The rows share one picker and depend on their order: both refused rows expect 2023-03-05, left
  // by the third.
  for (const auto& c : cases) {
    boxes.clear();
    ClickAndType(QString::fromUtf8(c.keys));
    EXPECT_EQ(picker->date(), c.date) << c.keys;
    EXPECT_EQ(Edit()->text().toStdString(), c.shown) << c.keys;
    // One parse result decides both expectations: "20230229" gives no date, so a refusal and
    // exactly one message quoting it are due.
    const bool taken = platform::ParseTypedDate(c.keys).has_value();
    EXPECT_EQ(!picker->refusal(), taken) << c.keys;
    EXPECT_EQ(boxes, taken ? std::vector<std::string>{}
                           : std::vector<std::string>{"“" + std::string(c.keys) +
                                                      "”不是有效的日期，请按 2024-01-31 的样式输入。"})
        << c.keys;
  }
}

TEST_F(DatePickerTest, ATypedDateCountsBeforeItIsConfirmedAndLeavingTheBoxTakesIt) {
  other->widget()->setFocus();
  QTest::mouseClick(Edit(), Qt::LeftButton, {}, QPoint(30, 10));
  QTest::keyClicks(Edit(), "20240701");
  EXPECT_EQ(picker->date(), (ui::Date{2024, 7, 1})) << "a button that takes no focus still sees it";
  // The ninth digit spoils the text, and the date falls back to the 2024-06-15 from SetUp, not to
  // the unconfirmed 2024-07-01.
  QTest::keyClicks(Edit(), "9");
  other->widget()->setFocus();
  EXPECT_EQ(picker->date(), (ui::Date{2024, 6, 15})) << "a wrong text is not taken";
  EXPECT_EQ(Edit()->text(), QString("202407019")) << "nor silently replaced";
  EXPECT_TRUE(picker->refusal());
  EXPECT_TRUE(boxes.empty()) << "leaving the box asks nothing";
}

TEST_F(DatePickerTest, TheCalendarSpeaksChineseAndPicksTheDate) {
  picker->showCalendar();
  auto* calendar = Edit()->findChild<QCalendarWidget*>();
  ASSERT_TRUE(calendar);
  EXPECT_TRUE(calendar->isVisible());
  EXPECT_EQ(calendar->selectedDate(), QDate(2024, 6, 15));
  EXPECT_EQ(calendar->locale().language(), QLocale::Chinese);
  auto* month = calendar->findChild<QToolButton*>("qt_calendar_monthbutton");
  ASSERT_TRUE(month);
  EXPECT_EQ(month->text(), QString("六月"));
  calendar->setSelectedDate(QDate(2024, 6, 3));
  // Setting the selection does not emit clicked, so the signal is sent by hand to stand for the
  // mouse click.
  emit calendar->clicked(QDate(2024, 6, 3));
  EXPECT_FALSE(calendar->isVisible());
  EXPECT_EQ(picker->date(), (ui::Date{2024, 6, 3}));
}

}  // namespace
