#pragma once

// Sets the floating-point rounding mode to nearest for a scope and restores the caller's mode.
// std::nearbyint then rounds half to even, as every rounding of the image operations does.

#include <cfenv>

namespace quillon::imaging {

class NearestRounding {
 public:
  NearestRounding() : saved_(std::fegetround()) { std::fesetround(FE_TONEAREST); }
  ~NearestRounding() { std::fesetround(saved_); }
  NearestRounding(const NearestRounding&) = delete;
  NearestRounding& operator=(const NearestRounding&) = delete;

 private:
  int saved_;
};

}  // namespace quillon::imaging
