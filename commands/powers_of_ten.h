// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace caldeor {

// The powers of ten that fit in 64 bits, 10^0 ... 10^19: PowerOfTen(3) == 1000.
inline constexpr int kLargestPowerOfTen = 19;

namespace powers_of_ten_detail {
inline constexpr std::array<std::uint64_t, kLargestPowerOfTen + 1> kTable = [] {
  std::array<std::uint64_t, kLargestPowerOfTen + 1> powers{};
  std::uint64_t power = 1;
  for (auto& entry : powers) {
    entry = power;
    if (power <= UINT64_MAX / 10) power *= 10;
  }
  return powers;
}();
}  // namespace powers_of_ten_detail

// k in 0 ... kLargestPowerOfTen.
constexpr std::uint64_t PowerOfTen(int k) {
  return powers_of_ten_detail::kTable[static_cast<std::size_t>(k)];
}

static_assert(PowerOfTen(kLargestPowerOfTen) == 10000000000000000000u);

}  // namespace caldeor
