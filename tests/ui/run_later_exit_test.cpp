// Work left to the event loop when the application ends before it runs: the
// application goes without waiting on it. Its own process, as the test ends
// the application object.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "tests/support/watchdog.h"
#include "ui/report/interval_timer.h"
#include "ui/widgets/window_owner.h"

namespace {

TEST(RunLaterAtExit, AnApplicationEndingBeforeTheWorkRanDoesNotHang) {
  testsupport::Watchdog watchdog("ending the application", std::chrono::seconds(30));
  bool ran = false;
  {
    static int argc = 1;
    static char name[] = "run_later_exit_test";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    // A running timer, as a closed BusyWindow holds: destroying it posts
    // the deletion of its Qt timer.
    auto timer = std::make_shared<ui::IntervalTimer>();
    timer->setInterval(1000);
    ui::RunLater([timer, &ran] { ran = true; });
    timer.reset();
  }
  EXPECT_FALSE(ran);
}

}  // namespace
