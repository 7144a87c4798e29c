#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace quillon::test {

// Deterministic damage for the fuzz-style tests.
class Damager {
 public:
  explicit Damager(uint32_t seed) : rng_(seed) {}
  std::vector<uint8_t> Damage(std::vector<uint8_t> b) {
    switch (rng_() % 4) {
      case 0:  // truncate
        b.resize(b.empty() ? 0 : rng_() % b.size());
        break;
      case 1:  // flip a few bytes
        for (int i = 0, n = 1 + static_cast<int>(rng_() % 8); i < n && !b.empty(); ++i)
          b[rng_() % b.size()] = static_cast<uint8_t>(rng_());
        break;
      case 2:  // random bytes of random length
        b.assign(rng_() % 600, 0);
        for (auto& x : b) x = static_cast<uint8_t>(rng_());
        break;
      default:  // a huge or negative 32-bit value somewhere in the first 64 bytes
        if (b.size() >= 4) {
          const std::size_t at = (rng_() % std::min<std::size_t>(b.size() - 3, 61));
          const uint32_t v = (rng_() % 2) ? 0x7FFFFFFFu - rng_() % 1000 : 0x80000000u + rng_() % 1000;
          for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
        }
    }
    return b;
  }
  uint32_t Next() { return rng_(); }

 private:
  std::mt19937 rng_;
};

}  // namespace quillon::test
