/*
 * Holds the single shared generator state, starting at 0; each Random call advances it exactly
 * once.
 */
#include "engine/random.h"

namespace quillon {

namespace {
uint32_t g_state = 0;
}

uint32_t RandSeed() { return g_state; }

void SetRandSeed(uint32_t seed) { g_state = seed; }

uint32_t Random(uint32_t n) {
  g_state = g_state * 134775813u + 1u;
  return static_cast<uint32_t>((static_cast<uint64_t>(g_state) * n) >> 32);
}

}  // namespace quillon
