#include "engine/event.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(EventSlot, CopiesKeepTheHandlerAndItsIdentity) {
  static const char tag = 0;
  int calls = 0;
  Event<void(int&)> original([&calls](int& v) { ++calls; v = 7; }, &tag);
  // A copy of a non-const slot (as a wrapper capturing the old handler makes) calls the same handler.
  Event<void(int&)> copy = original;
  Event<void(int&)> wrapper = [copy](int& v) { copy(v); v += 1; };
  int v = 0;
  wrapper(v);
  EXPECT_EQ(v, 8);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(copy.Is(&tag));
  Event<void(int&)> moved = std::move(copy);
  EXPECT_TRUE(moved.Is(&tag));
  EXPECT_FALSE(Event<void(int&)>().Is(&tag));
}

}  // namespace
}  // namespace quillon
