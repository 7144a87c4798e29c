/*
 * Checks the engine's seeded generator. The state steps as state × 134775813 + 1 modulo 2^32, and
 * a draw below n uses the new state and n, so one seed always replays one sequence.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(Random, FirstDrawsFromStateZero) {
  SetRandSeed(0);
  // From state 0 the new state is 1, and the high 32 bits of 1 × 52 are 0.
  EXPECT_EQ(Random(52), 0u);
  EXPECT_EQ(RandSeed(), 1u);
  EXPECT_EQ(Random(52), 1u);  // high 32 bits of 134775814 * 52
  EXPECT_EQ(RandSeed(), 134775814u);
}

TEST(Random, StateWrapsModulo2To32AndStaysBelowN) {
  SetRandSeed(0xFFFFFFFFu);
  const uint32_t v = Random(10);
  EXPECT_EQ(RandSeed(), 0xFFFFFFFFu * 134775813u + 1u);
  EXPECT_LT(v, 10u);
  for (int i = 0; i < 1000; ++i) EXPECT_LT(Random(7), 7u);
  // With n 0 the product is 0, so the draw is 0.
  EXPECT_EQ(Random(0), 0u);
}

TEST(Random, SameSeedSameSequence) {
  SetRandSeed(12345);
  std::vector<uint32_t> a;
  for (int i = 0; i < 20; ++i) a.push_back(Random(52 - i));
  SetRandSeed(12345);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random(52 - i), a[static_cast<std::size_t>(i)]);
}

}  // namespace
}  // namespace quillon
