// How soon 取消 acts in StocktakeWindow (offscreen), on generated host
// tables of warehouse scale: a by-time run over 2024 measured whole (the
// baseline), then cancelled a quarter of the way through, then held up by
// a table another connection has locked and cancelled during the wait.
// Prints each latency and its ratio to the whole run, measured in this
// process:
//
//   scripts/db start DIR; build/bin/window_cancel_bench --socket "$(cat DIR/socket-path)" [--lines N]
//
// (the generated tables stay in DIR's server for the next run).
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <mysql.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "bench/host_table_generator.h"
#include "host/host_run_services.h"
#include "paging/pager.h"
#include "platform/sqlaccess/sqlaccess.h"
#include "statistics/context.h"
#include "stocktake/stocktake_window.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/message_box.h"

namespace {

MYSQL* Connect(const std::string& socket, const std::string& database) {
  MYSQL* m = mysql_init(nullptr);
  mysql_options(m, MYSQL_SET_CHARSET_NAME, "gbk");
  if (!mysql_real_connect(m, nullptr, "root", nullptr, nullptr, 0, socket.c_str(), 0)) {
    std::fprintf(stderr, "window_cancel_bench: cannot connect: %s\n", mysql_error(m));
    std::exit(2);
  }
  const std::string create = "create database if not exists `" + database + "` character set gbk";
  const std::string use = "use `" + database + "`";
  if (mysql_query(m, create.c_str()) != 0 || mysql_query(m, use.c_str()) != 0) {
    std::fprintf(stderr, "window_cancel_bench: %s\n", mysql_error(m));
    std::exit(2);
  }
  return m;
}

QProgressDialog* Note() { return qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()); }

struct Timing {
  double runMs = 0;           // 统计 pressed to the run's end
  double cancelTakenMs = -1;  // 取消 pressed to the note saying it cancels
  double actedMs = -1;        // 取消 pressed (or the server answering) to the run's end
};

// Presses 统计; `during` is called every 10 ms of the run with its age in
// ms and the timing to fill, from the window's own event loop.
Timing Run(stocktake::StocktakeWindow& w, const std::function<void(double, QElapsedTimer&, Timing&)>& during) {
  Timing t;
  QElapsedTimer clock, since;
  QTimer tick;
  tick.setInterval(10);
  QObject::connect(&tick, &QTimer::timeout, [&] { during(double(clock.elapsed()), since, t); });
  clock.start();
  tick.start();
  w.controls.run->click();
  tick.stop();
  t.runMs = double(clock.elapsed());
  if (since.isValid()) t.actedMs = double(since.elapsed());
  return t;
}

// Presses 取消 at `at` ms and notes when the note says it cancels.
std::function<void(double, QElapsedTimer&, Timing&)> CancelAt(double at, QElapsedTimer* pressed) {
  return [at, pressed](double age, QElapsedTimer& since, Timing& t) {
    QProgressDialog* note = Note();
    if (!note) return;
    if (age >= at && !pressed->isValid()) {
      pressed->start();
      since.start();
      note->findChild<QPushButton*>()->click();
    } else if (pressed->isValid() && t.cancelTakenMs < 0 && note->labelText().startsWith(QStringLiteral("正在取消"))) {
      t.cancelTakenMs = double(pressed->elapsed());
    }
  };
}

}  // namespace

int main(int argc, char** argv) {
  std::string socket;
  long long lines = 2000000;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--socket") == 0) socket = argv[i + 1];
    if (std::strcmp(argv[i], "--lines") == 0) lines = std::atoll(argv[i + 1]);
  }
  if (socket.empty()) {
    std::fprintf(stderr, "usage: window_cancel_bench --socket SOCKET [--lines N]\n");
    return 2;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QTemporaryDir settings;
  setenv("STOCKTAKE_SETTINGS_DIR", settings.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);

  const std::string database = "stocktake_cancel_bench_" + std::to_string(lines);
  MYSQL* m = Connect(socket, database);
  bench::DataShape shape;
  shape.detailLines = lines;
  if (bench::LoadedShape(m) != shape.Describe()) {
    std::fprintf(stderr, "generating %lld lines...\n", lines);
    if (const platform::Status loaded = bench::LoadHostTables(m, shape); !loaded) {
      std::fprintf(stderr, "window_cancel_bench: %s\n", loaded.error().message.c_str());
      return 2;
    }
  }
  MYSQL* locker = Connect(socket, database);
  const int32_t handle = sqlaccess_register(m);
  host::HostRunServices services(handle);
  const bench::TableSet set = bench::MaterialTables();
  const stocktake::Context context = stocktake::MakeContext(handle, "E01", set.master, set.detail, set.extraMaster,
                                                            set.extraDetail, "", services);
  ui::SetMessageBoxResponder([](const ui::MessageBoxRecord&) { return ui::kIdOk; });
  Pager pager;
  auto window = stocktake::CreateStocktakeWindow(context, pager);
  window->showModeless();
  window->controls.dateFrom->setDate({2024, 1, 1});
  window->controls.dateTo->setDate({2024, 12, 31});

  const Timing whole = Run(*window, [](double, QElapsedTimer&, Timing&) {});
  std::printf("%lld lines, by time over 2024, offscreen window\n", lines);
  std::printf("  whole run (baseline)             %8.0f ms\n", whole.runMs);

  QElapsedTimer pressed;
  const Timing mid = Run(*window, CancelAt(whole.runMs / 4, &pressed));
  std::printf("  取消 a quarter through: run ended %6.0f ms after it (%.3f of the whole run)\n", mid.actedMs,
              mid.actedMs / whole.runMs);

  // Held up: the lock goes 2 s after 取消; the run should end right after.
  mysql_query(locker, ("lock tables `" + set.detail + "` write, `" + set.master + "` write").c_str());
  QElapsedTimer held, unlocked;
  const auto cancel = CancelAt(1000, &held);
  const Timing waiting = Run(*window, [&](double age, QElapsedTimer& since, Timing& t) {
    cancel(age, since, t);
    if (held.isValid() && held.elapsed() >= 2000 && !unlocked.isValid()) {
      mysql_query(locker, "unlock tables");
      unlocked.start();
    }
  });
  const double afterAnswer = unlocked.isValid() ? double(unlocked.elapsed()) : -1;
  std::printf("  取消 while the server waits on a lock: taken in %6.0f ms, run ended %6.0f ms after the "
              "server could answer (%.3f of the whole run)\n",
              waiting.cancelTakenMs, afterAnswer, afterAnswer / whole.runMs);
  window->close();
  window.reset();
  mysql_close(locker);
  sqlaccess_release(handle);
  mysql_close(m);
  return 0;
}
