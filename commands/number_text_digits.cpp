// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/number_text_digits.h"

#include <cstdint>

#include "commands/powers_of_ten.h"

namespace caldeor {

namespace {

constexpr std::uint64_t kLow = PowerOfTen(14);
constexpr std::uint64_t kHigh = PowerOfTen(15);

// An unsigned 128-bit integer, high and low halves.
struct Wide {
  std::uint64_t high;
  std::uint64_t low;
};

Wide Multiply(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32, b0 = b & 0xffffffffu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xffffffffu)};
}

Wide ShiftRight(Wide x, int n) {  // 0 < n < 128
  if (n >= 64) return {0, x.high >> (n - 64)};
  return {x.high >> n, (x.low >> n) | (x.high << (64 - n))};
}

bool Bit(Wide x, int n) { return ((n >= 64 ? x.high >> (n - 64) : x.low >> n) & 1u) != 0; }

bool AnyBitBelow(Wide x, int n) {  // 0 <= n < 128
  if (n == 0) return false;
  if (n <= 64) return (x.low & (n == 64 ? ~UINT64_C(0) : (UINT64_C(1) << n) - 1)) != 0;
  return x.low != 0 || (x.high & ((UINT64_C(1) << (n - 64)) - 1)) != 0;
}

}  // namespace

void DigitsFromInteger(unsigned long long q, int exponent, DecimalDigits& out) {
  out.exponent = exponent;
  for (int i = 14; i >= 0; --i) {
    out.digits[i] = static_cast<char>('0' + q % 10);
    q /= 10;
  }
  out.count = 15;
  while (out.count > 1 && out.digits[out.count - 1] == '0') --out.count;
}

bool FastDigits(const ExtendedParts& parts, DecimalDigits& out) {
  // magnitude = m x 2^e with 2^63 <= m < 2^64. The 15 digits are m x 10^k / 2^-e rounded, where
  // k = 15 - exponent; m x 10^k stays below 2^128 while k <= 19, and -e lies inside 14 ... 78
  // throughout the range served.
  if (parts.significand == 0 || parts.exponent > -14 || parts.exponent < -78) return false;
  const int shift = -parts.exponent;
  // 2^(e+63) <= magnitude < 2^(e+64); log10(2) ~ 78913 / 2^18, so this is the decimal exponent
  // or one more.
  int exponent = ((parts.exponent + 64) * 78913 >> 18) + 1;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int k = 15 - exponent;
    if (k < 0 || k > kLargestPowerOfTen) return false;
    const Wide scaled = Multiply(parts.significand, PowerOfTen(k));
    const Wide truncated = ShiftRight(scaled, shift);
    if (truncated.high != 0 || truncated.low >= kHigh) {
      ++exponent;
      continue;
    }
    if (truncated.low < kLow) {
      --exponent;
      continue;
    }
    std::uint64_t q = truncated.low;
    // Ties to even: the first bit shifted out is the half, the ones below it decide a tie.
    if (Bit(scaled, shift - 1) && (AnyBitBelow(scaled, shift - 1) || (q & 1u) != 0)) ++q;
    if (q == kHigh) {  // 999999999999999.5 and above carry into a new digit
      q = kLow;
      ++exponent;
    }
    DigitsFromInteger(q, exponent, out);
    return true;
  }
  return false;
}

}  // namespace caldeor
