// SPDX-License-Identifier: GPL-3.0-or-later
// The view's angles in std::to_chars' plain shortest form on every standard library (the
// shorter of fixed and scientific, fixed on a tie: 0.00025, but 1e-04): texts
// known by hand, and, where the library has to_chars for doubles (libstdc++), its own
// characters over many values.
#include "study/view_table.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <version>

using namespace caldeor;

namespace {

TEST(ExactAngleText, WritesThePlainShortestForm) {
  struct Case {
    double angle;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},          {-0.004, "-0.004"},   {0.028, "0.028"}, {1e-05, "1e-05"},
      {0.0001, "1e-04"}, {1.5, "1.5"},         {1e+22, "1e+22"}, {123456, "123456"},
      {0.1, "0.1"},      {4.9e-324, "5e-324"}, {1e-07, "1e-07"}, {0.00025, "0.00025"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ExactAngleText(c.angle), c.text);
  }
}

#if defined(__cpp_lib_to_chars) || (defined(__GLIBCXX__) && __GNUC__ >= 11)
TEST(ExactAngleText, EqualsTheLibrarysToChars) {
  std::mt19937_64 random(28);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    if (!(x == x) || x - x != 0) continue;  // NaN and infinities: no angle
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, x);
    ASSERT_EQ(ExactAngleText(x), std::string(text, written.ptr)) << x;
  }
}
#endif

}  // namespace
