/*
 * Setters notify OnChanged only on a real change, and Fire runs OnTimer only while enabled and a
 * handler is set.
 */
#include "engine/timer.h"

namespace quillon {

void TTimer::SetInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  if (OnChanged) OnChanged(*this);
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (OnChanged) OnChanged(*this);
}

void TTimer::Fire() {
  if (enabled_ && OnTimer) OnTimer();
}

}  // namespace quillon
