#include "ui/widgets/window_owner.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <deque>

#include "ui/widgets/control.h"
#include "ui/widgets/window.h"

namespace ui {

namespace {

void Adopt(QWidget* child, QWidget* owner) {
  if (!child || !owner || child == owner) return;
  const QRect frame = child->geometry();
  const QSize minimum = child->minimumSize();
  const QSize maximum = child->maximumSize();
  child->setParent(owner, child->windowFlags() | Qt::Window);
  child->setGeometry(frame);
  child->setMinimumSize(minimum);
  child->setMaximumSize(maximum);
}

}  // namespace

void SetOwner(Window& window, const Control& control) {
  if (QWidget* w = control.widget()) Adopt(window.widget(), w->window());
}

void SetOwner(Window& window, const Window& owner) { Adopt(window.widget(), owner.widget()); }

bool IsShowing(const Window& window) { return window.widget() && window.isOpen(); }

void BringToFront(Window& window) {
  if (QWidget* w = window.widget(); w && window.isOpen()) {
    w->showNormal();  // also shows a window hidden by program
    w->raise();
    w->activateWindow();
  }
}

void CentreOver(Window& window, const Window& owner) {
  QWidget* w = window.widget();
  QWidget* o = owner.widget();
  if (!w || !o) return;
  const QPoint centre = o->geometry().center();
  w->move(centre.x() - w->width() / 2, centre.y() - w->height() / 2);
}

namespace {

// Work posted by RunLater and not yet run, oldest first. The call Qt queues
// owns none of it: Qt deletes a queued call that never ran (the application
// going first) with its event queue locked, and work that posts an event as
// it is destroyed (a window whose timer deletes itself later) would wait
// there for that lock for ever. What is left here goes with the process.
std::deque<std::function<void()>>& PendingWork() {
  static std::deque<std::function<void()>> pending;
  return pending;
}

}  // namespace

void RunLater(std::function<void()> work) {
  if (!QCoreApplication::instance()) {
    work();
    return;
  }
  PendingWork().push_back(std::move(work));
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    if (PendingWork().empty()) return;
    // Taken off first: the work may post more.
    std::function<void()> next = std::move(PendingWork().front());
    PendingWork().pop_front();
    next();
  });
}

}  // namespace ui
