#pragma once

#include <QObject>
#include <QTimer>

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

 private:
  struct Bound {
    TTimer* Core;
    std::unique_ptr<QTimer> Qt;
  };
  std::vector<Bound> timers_;
};

}  // namespace quillon
