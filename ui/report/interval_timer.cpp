#include "ui/report/interval_timer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace ui {

struct IntervalTimer::Impl {
  QPointer<QTimer> timer;
  std::shared_ptr<std::function<void()>> handler = std::make_shared<std::function<void()>>();
};

IntervalTimer::IntervalTimer() : impl_(std::make_unique<Impl>()) {
  if (!QCoreApplication::instance()) return;
  impl_->timer = new QTimer();
  std::weak_ptr<std::function<void()>> handler = impl_->handler;
  QObject::connect(impl_->timer, &QTimer::timeout, [handler] {
    // Held for the call: the handler may destroy the timer that runs it.
    if (auto h = handler.lock(); h && *h) {
      auto keep = h;
      (*keep)();
    }
  });
}

IntervalTimer::~IntervalTimer() {
  if (impl_->timer) {
    impl_->timer->stop();
    // Deleted from the event loop: this may run inside the timer's signal.
    impl_->timer->deleteLater();
  }
}

void IntervalTimer::setInterval(int milliseconds) {
  interval_ = milliseconds > 0 ? milliseconds : 0;
  if (!impl_->timer) return;
  if (interval_ == 0) {
    impl_->timer->stop();
  } else {
    impl_->timer->start(interval_);
  }
}

void IntervalTimer::onTick(std::function<void()> handler) { *impl_->handler = std::move(handler); }

}  // namespace ui
