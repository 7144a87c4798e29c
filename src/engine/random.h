#pragma once

#include <cstdint>

namespace quillon {

// The process-wide deal generator: state := state * 134775813 + 1 (mod 2^32); a draw below n is the
// high 32 bits of the 64-bit product state * n. A deal is reproduced exactly from its starting state.
uint32_t RandSeed();
void SetRandSeed(uint32_t seed);
// A value in 0..n-1 (0 when n is 0).
uint32_t Random(uint32_t n);

// Keeps the generator's state across a deal made aside (a preview, a verdict, a check), so that the
// game on the table and the next Random Game draw as if that deal had never been made.
class KeepRandSeed {
 public:
  KeepRandSeed() : saved_(RandSeed()) {}
  ~KeepRandSeed() { SetRandSeed(saved_); }
  KeepRandSeed(const KeepRandSeed&) = delete;
  KeepRandSeed& operator=(const KeepRandSeed&) = delete;

 private:
  uint32_t saved_;
};

}  // namespace quillon
