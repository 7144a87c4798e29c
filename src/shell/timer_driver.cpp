#include "shell/timer_driver.h"

namespace quillon {

TimerDriver::~TimerDriver() {
  for (auto& b : timers_) b.Core->OnChanged = nullptr;
}

void TimerDriver::Drive(TTimer& timer) {
  auto qt = std::make_unique<QTimer>();
  QTimer* q = qt.get();
  q->setInterval(timer.Interval());
  connect(q, &QTimer::timeout, this, [this, &timer] {
    if (!busy_ || !busy_()) timer.Fire();
  });
  timer.OnChanged = [q](TTimer& t) {
    q->setInterval(t.Interval());
    if (t.Enabled() && !q->isActive()) q->start();
    if (!t.Enabled() && q->isActive()) q->stop();
  };
  if (timer.Enabled()) q->start();
  timers_.push_back({&timer, std::move(qt)});
}

}  // namespace quillon
