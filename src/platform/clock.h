#pragma once

namespace quillon {

// Date-times are days since 30 December 1899 in a double (whole days plus the fraction of the day).
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() = 0;
};

// The local wall clock.
class SystemClock final : public Clock {
 public:
  double Now() override;
};

// A clock that stands still until told otherwise; for tests and replays.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(double now = 0.0) : now_(now) {}
  double Now() override { return now_; }
  void Set(double now) { now_ = now; }
  void AdvanceSeconds(double s) { now_ += s / 86400.0; }

 private:
  double now_;
};

// Seconds since the Unix epoch <-> days since 30 December 1899.
double UnixSecondsToDateTime(double unixSeconds);
double DateTimeToUnixSeconds(double dateTime);

}  // namespace quillon
