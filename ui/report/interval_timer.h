// A timer (时钟): runs its tick handler every `interval` milliseconds on the
// UI thread; interval 0 stops it. The handler may destroy the timer.
#pragma once

#include <functional>
#include <memory>

namespace ui {

class IntervalTimer {
 public:
  IntervalTimer();
  ~IntervalTimer();
  IntervalTimer(const IntervalTimer&) = delete;
  IntervalTimer& operator=(const IntervalTimer&) = delete;

  void setInterval(int milliseconds);
  int interval() const { return interval_; }
  void onTick(std::function<void()> handler);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int interval_ = 0;
};

}  // namespace ui
