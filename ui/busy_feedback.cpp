#include "ui/busy_feedback.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>

namespace ui {

BusyCursor::BusyCursor() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  // Shown at once, not at the next pass of the event loop.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  active_ = true;
}

BusyCursor::~BusyCursor() {
  if (active_ && QCoreApplication::instance()) QApplication::restoreOverrideCursor();
}

void KeepPainted() {
  if (!QCoreApplication::instance()) return;
  static QElapsedTimer sinceLast;
  if (sinceLast.isValid() && sinceLast.elapsed() < 50) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  sinceLast.start();
}

}  // namespace ui
