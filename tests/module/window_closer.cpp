#include "tests/module/window_closer.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

int closedWindows = 0;

void CloseShownWindows() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    // Paints every control, as the screen would, before the user closes it.
    w->grab();
    if (w->windowTitle() == QString::fromUtf8("统计")) ++closedWindows;
    w->close();
  }
}

void StartClosing() {
  auto* timer = new QTimer(qApp);
  timer->setInterval(50);
  QObject::connect(timer, &QTimer::timeout, &CloseShownWindows);
  timer->start();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartClosing)

int ClosedStocktakeWindows() { return closedWindows; }
