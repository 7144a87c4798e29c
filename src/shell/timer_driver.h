#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "engine/timer.h"

namespace quillon {

// Drives core timers with real Qt timers: each follows its core timer's interval and enabled flag.
class TimerDriver : public QObject {
  Q_OBJECT
 public:
  explicit TimerDriver(QObject* parent = nullptr) : QObject(parent) {}
  ~TimerDriver() override;
  void Drive(TTimer& timer);
  // Ticks that come while `busy` answers true are skipped (the timers stay armed): a handler never
  // runs in the middle of a card animation.
  void HoldWhile(std::function<bool()> busy) { busy_ = std::move(busy); }

 private:
  struct Bound {
    TTimer* Core;
    std::unique_ptr<QTimer> Qt;
  };
  std::vector<Bound> timers_;
  std::function<bool()> busy_;
};

}  // namespace quillon
