// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>
#include <version>
#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

// The bits of a double, for comparing doubles bit for bit: Bits(1.0) -> 0x3ff0000000000000.
// std::bit_cast where the standard library has it; libc++ 13 (emscripten's) has not, and copies.
inline std::uint64_t Bits(double x) {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<std::uint64_t>(x);
#else
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
#endif
}
