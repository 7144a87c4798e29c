#pragma once

#include <functional>

namespace quillon {

// A timer of the core: interval, enabled flag and handler. The window drives it with a real timer
// (it listens to OnChanged); tests fire it by hand.
class TTimer {
 public:
  explicit TTimer(int intervalMs = 1000) : interval_(intervalMs) {}

  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  std::function<void()> OnTimer;
  // Told whenever the interval or the enabled flag changes.
  std::function<void(TTimer&)> OnChanged;

  // One tick: runs the handler when the timer is enabled and has one.
  void Fire();

 private:
  int interval_;
  bool enabled_ = false;
};

}  // namespace quillon
