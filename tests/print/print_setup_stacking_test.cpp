// Which window is in front, under a real window manager (run by
// tests/support/with_window_manager): the print settings window comes back
// in front after its own message boxes and formula windows, over a
// maximised, modal list window; message boxes are centred on the window
// they speak for and stay on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

#include "hostkit/state/hostkit_state.h"
#include "module/module_globals.h"
#include "platform/settings_store.h"
#include "print/preview_command.h"
#include "print/formula_windows.h"
#include "print/print_setup_dialog.h"
#include "print/print_setup_window.h"
#include "tests/support/list_report_source.h"
#include "ui/widgets/list_view.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/push_button.h"
#include "ui/windows/formula_window_definition.h"
#include "ui/widgets/window.h"
#include "ui/widgets/window_handles.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace {

// X window ids from a root property, as xprop prints them.
std::vector<WId> RootWindows(const char* property) {
  QProcess xprop;
  xprop.start("xprop", {"-root", property});
  xprop.waitForFinished(5000);
  std::vector<WId> ids;
  const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
  static const QRegularExpression id("0x[0-9a-fA-F]+");
  for (auto m = id.globalMatch(out); m.hasNext();) ids.push_back(m.next().captured().toULong(nullptr, 16));
  return ids;
}

WId ActiveWindow() {
  const std::vector<WId> ids = RootWindows("_NET_ACTIVE_WINDOW");
  return ids.empty() ? 0 : ids.front();
}

// True once `what` holds, events processed meanwhile (the window manager
// answers in its own time).
bool Eventually(const std::function<bool()>& what) {
  QElapsedTimer t;
  t.start();
  // Generous: a loaded machine (a parallel test run) slows the window
  // manager down, and a window that is in front returns at once.
  while (t.elapsed() < 15000) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (what()) return true;
  }
  return what();
}

bool InFront(QWidget* w) {
  if (ActiveWindow() != w->winId()) return false;
  const std::vector<WId> stack = RootWindows("_NET_CLIENT_LIST_STACKING");
  return !stack.empty() && stack.back() == w->winId();
}

// The message box up now, pressed away (once it has shown and been placed)
// after `look` has seen it.
void AnswerBoxLater(std::function<void(QMessageBox&)> look) {
  QTimer::singleShot(300, [look = std::move(look)] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "no message box";
    look(*box);
    box->defaultButton() ? box->defaultButton()->click() : box->buttons().front()->click();
  });
}

class PrintSetupStacking : public ::testing::Test {
 protected:
  void SetUp() override {
    hostkit::Reset();
    module::Shutdown();
    module::EnsureInitialised();
    std::filesystem::remove(platform::SettingsLocation());
    owner = std::make_unique<ui::Window>("统计");
    owner->setClientSize(634, 448);
    list = owner->add<ui::ListView>(kResultList, "", {8, 54, 618, 266});
    for (const char* title : {"商品编号", "品名", "入库数量"}) list->insertColumn(list->columnCount(), title, 80, 0);
    const int row = list->appendRow();
    list->setCellText(row, 0, "CL0001");
  }
  void TearDown() override {
    print::ClosePrintSetup();
    owner.reset();
    module::Shutdown();
  }

  // Runs `body` while the list window is up maximised and fully modal, as
  // the entry routine shows it, with the print settings window open over it.
  void WithPrintSetup(const std::function<void(print::PrintSetupDialog&)>& body) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      owner->widget()->showMaximized();
      print::OpenPrintSetup(printState, testsupport::ReportSourceProviderOf(list), list);
      print::PrintSetupDialog* d = print::CurrentPrintSetupDialog();
      ASSERT_NE(d, nullptr);
      EXPECT_TRUE(Eventually([&] { return InFront(d->window->widget()); })) << "not in front when opened";
      body(*d);
      ran = true;
      owner->close();
    });
    owner->showModal();
    EXPECT_TRUE(ran);
  }

  std::unique_ptr<ui::Window> owner;
  ui::ListView* list = nullptr;
  std::shared_ptr<print::PrintState> printState = std::make_shared<print::PrintState>();
};

TEST_F(PrintSetupStacking, InFrontAgainAfterItsMessageBox) {
  WithPrintSetup([](print::PrintSetupDialog& d) {
    QWidget* dialog = d.window->widget();
    QRect boxFrame;
    AnswerBoxLater([&](QMessageBox& box) {
      EXPECT_EQ(box.text().toStdString(), "没有选择要进行打印的列！");
      // Judged once the window manager has framed both and the box is placed.
      Eventually([&] {
        const QPoint off = box.frameGeometry().center() - dialog->frameGeometry().center();
        return off.manhattanLength() <= 16;
      });
      boxFrame = box.frameGeometry();
    });
    print::RunPreviewCommand();  // no column ticked: refused with a box
    EXPECT_TRUE(Eventually([&] { return InFront(dialog); })) << "the print settings fell behind";
    // Centred on the print settings, not on the list window behind it (a
    // few pixels either way while the window manager adds its frames).
    const QPoint off = boxFrame.center() - dialog->frameGeometry().center();
    EXPECT_LE(off.manhattanLength(), 16) << off.x() << "," << off.y();
  });
}

TEST_F(PrintSetupStacking, FormulaWindowAndItsBoxGiveTheFrontBack) {
  WithPrintSetup([](print::PrintSetupDialog& d) {
    bool drove = false;
    QTimer::singleShot(300, [&] {
      ui::Window* formula = ui::Window::FromHandle(ui::FindTopLevelWindowByCaption(ui::kFormulaCaption));
      ASSERT_NE(formula, nullptr);
      QWidget* fw = formula->widget();
      EXPECT_TRUE(Eventually([&] { return InFront(fw); })) << "formula window not in front";
      AnswerBoxLater([](QMessageBox&) {});
      formula->find<ui::PushButton>("确定")->click();  // nothing typed: refused with a box
      EXPECT_TRUE(Eventually([&] { return InFront(fw); })) << "formula window fell behind its box";
      drove = true;
      formula->close();
    });
    print::OpenFormulaWindow(d);
    EXPECT_TRUE(drove);
    EXPECT_TRUE(Eventually([&] { return InFront(d.window->widget()); }))
        << "the print settings fell behind after the formula window";
  });
}

TEST_F(PrintSetupStacking, BoxOverAWindowAtTheScreenEdgeStaysOnScreen) {
  WithPrintSetup([](print::PrintSetupDialog& d) {
    QWidget* dialog = d.window->widget();
    const QRect screen = dialog->screen()->availableGeometry();
    dialog->move(screen.right() - dialog->frameGeometry().width() / 3, screen.bottom() - 60);
    ASSERT_TRUE(Eventually([&] { return dialog->frameGeometry().left() > screen.center().x(); }));
    QRect boxFrame;
    AnswerBoxLater([&](QMessageBox& box) {
      // Framed by the window manager in its own time, then kept on screen.
      Eventually([&] { return screen.contains(box.frameGeometry()); });
      boxFrame = box.frameGeometry();
    });
    ui::ShowMessageBox(std::string(300, 'x') + " 一段很长的说明文字，一段很长的说明文字。", "提示",
                       ui::kMbIconInformation, d.window.get());
    EXPECT_TRUE(screen.contains(boxFrame)) << boxFrame.x() << "," << boxFrame.y() << " "
                                          << boxFrame.width() << "x" << boxFrame.height();
  });
}

}  // namespace
