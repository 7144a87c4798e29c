#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace quillon {

namespace {
constexpr double kUnixEpochAsDateTime = 25569.0;  // 1 January 1970
constexpr double kSecondsPerDay = 86400.0;
}  // namespace

double UnixSecondsToDateTime(double unixSeconds) { return kUnixEpochAsDateTime + unixSeconds / kSecondsPerDay; }

double DateTimeToUnixSeconds(double dateTime) { return (dateTime - kUnixEpochAsDateTime) * kSecondsPerDay; }

double SystemClock::Now() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // The stored date-times are local wall-clock times.
  const double fraction = duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
  return UnixSecondsToDateTime(static_cast<double>(t) + static_cast<double>(local.tm_gmtoff) + fraction);
}

}  // namespace quillon
