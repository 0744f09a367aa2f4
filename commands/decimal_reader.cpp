// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/decimal_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace caldeor {

namespace {

// An unsigned integer of any size, 32-bit limbs, least significant first, no leading zero limb.
using Big = std::vector<std::uint32_t>;

void Trim(Big& x) {
  while (!x.empty() && x.back() == 0) x.pop_back();
}

// x = x * factor + addend
void MultiplyAdd(Big& x, std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : x) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) x.push_back(static_cast<std::uint32_t>(carry));
}

void MultiplyByPowerOfTen(Big& x, std::int64_t power) {
  for (; power >= 9; power -= 9) MultiplyAdd(x, 1000000000u, 0);
  std::uint32_t rest = 1;
  for (; power > 0; --power) rest *= 10;
  MultiplyAdd(x, rest, 0);
}

std::int64_t BitLength(const Big& x) {
  if (x.empty()) return 0;
  std::uint32_t top = x.back();
  std::int64_t bits = 0;
  while (top != 0) {
    ++bits;
    top >>= 1;
  }
  return static_cast<std::int64_t>(x.size() - 1) * 32 + bits;
}

void ShiftLeft(Big& x, std::int64_t bits) {
  if (x.empty() || bits <= 0) return;
  const auto limbs = static_cast<std::size_t>(bits / 32);
  const auto shift = static_cast<unsigned>(bits % 32);
  Big shifted(x.size() + limbs + 1, 0);
  for (std::size_t i = 0; i < x.size(); ++i) {
    const std::uint64_t wide = std::uint64_t{x[i]} << shift;
    shifted[i + limbs] |= static_cast<std::uint32_t>(wide);
    shifted[i + limbs + 1] |= static_cast<std::uint32_t>(wide >> 32);
  }
  Trim(shifted);
  x = std::move(shifted);
}

void ShiftRightOne(Big& x) {
  for (std::size_t i = 0; i < x.size(); ++i) {
    const std::uint32_t high = i + 1 < x.size() ? x[i + 1] : 0;
    x[i] = (x[i] >> 1) | (high << 31);
  }
  Trim(x);
}

int Compare(const Big& a, const Big& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

void Subtract(Big& a, const Big& b) {  // a >= b
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int64_t difference = std::int64_t{a[i]} - borrow - (i < b.size() ? std::int64_t{b[i]} : 0);
    borrow = difference < 0 ? 1 : 0;
    if (difference < 0) difference += std::int64_t{1} << 32;
    a[i] = static_cast<std::uint32_t>(difference);
  }
  Trim(a);
}

// A quotient below 2^128 as two halves.
struct Quotient {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  bool Bit(std::int64_t n) const { return ((n >= 64 ? high >> (n - 64) : low >> n) & 1u) != 0; }
};

// The most significant digits a text can need: the longest exact decimal expansion of a point
// half-way between two extended values has about 11,500 significant digits. Digits past these
// only tell whether the value lies above what was kept.
constexpr std::size_t kKeptDigits = 12000;

// Value beyond which 10^exponent leaves the range: the extended values lie within
// 3.6E-4951 ... 1.19E4932, so a leading digit at 10^4933 overflows and one below 10^-4952 is
// less than half the smallest subnormal.
constexpr std::int64_t kLargestLead = 4933;
constexpr std::int64_t kSmallestLead = -4952;

}  // namespace

bool ReadDecimalParts(const ScannedNumber& number, ExtendedParts& parts) {
  parts = ExtendedParts{};
  parts.negative = number.negative;
  // The significant digits, without leading zeros, and the power of ten of the last one kept.
  std::string digits;
  std::int64_t scale = 0;
  bool dropped = false;  // a nonzero digit past those kept
  const auto take = [&](std::string_view run, bool fraction) {
    for (const char c : run) {
      if (digits.empty() && c == '0') {
        if (fraction) --scale;
        continue;
      }
      if (digits.size() < kKeptDigits) {
        digits += c;
        if (fraction) --scale;
      } else {
        if (c != '0') dropped = true;
        if (!fraction) ++scale;
      }
    }
  };
  take(number.integer, false);
  take(number.fraction, true);
  const std::int64_t exponent = number.exponent;
  if (digits.empty()) return true;  // a zero, with its sign

  // Trailing zeros only make the integers longer.
  if (!dropped) {
    const std::size_t last = digits.find_last_not_of('0');
    scale += static_cast<std::int64_t>(digits.size() - 1 - last);
    digits.resize(last + 1);
  }
  // value = digits x 10^power (+ a little more when digits were dropped)
  const std::int64_t power = scale + exponent;
  const std::int64_t lead =
      power + static_cast<std::int64_t>(digits.size());  // 10^(lead-1) <= value
  if (lead - 1 >= kLargestLead) return false;
  if (lead < kSmallestLead) return true;

  Big numerator;
  for (std::size_t d = 0; d < digits.size(); d += 9) {
    const std::size_t end = std::min(digits.size(), d + 9);
    std::uint32_t chunk = 0;
    std::uint32_t factor = 1;
    for (std::size_t k = d; k < end; ++k) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(digits[k] - '0');
      factor *= 10;
    }
    MultiplyAdd(numerator, factor, chunk);
  }
  if (dropped) MultiplyAdd(numerator, 10, 1);  // a digit below every kept one stands for them
  const std::int64_t decimal = power - (dropped ? 1 : 0);
  Big denominator{1};
  if (decimal >= 0) {
    MultiplyByPowerOfTen(numerator, decimal);
  } else {
    MultiplyByPowerOfTen(denominator, -decimal);
  }

  // q = floor(numerator x 2^shift / denominator) with 2^66 <= q < 2^68: 64 bits, a rounding bit
  // and more; whether the division leaves a remainder joins the bits below.
  const std::int64_t shift = 67 - (BitLength(numerator) - BitLength(denominator));
  ShiftLeft(numerator, shift);
  ShiftLeft(denominator, -shift);
  ShiftLeft(denominator, 67);
  Quotient q;
  for (std::int64_t bit = 67; bit >= 0; --bit) {
    if (Compare(numerator, denominator) >= 0) {
      Subtract(numerator, denominator);
      if (bit >= 64) {
        q.high |= std::uint64_t{1} << (bit - 64);
      } else {
        q.low |= std::uint64_t{1} << bit;
      }
    }
    ShiftRightOne(denominator);
  }
  bool sticky = !numerator.empty();

  const std::int64_t length = q.high >> 3 != 0 ? 68 : 67;
  const std::int64_t top = length - 1 - shift;  // 2^top <= value < 2^(top+1)
  // The bits kept: 64 for a normal value, fewer below 2^-16382, down to the 2^-16445 bit.
  const std::int64_t kept = std::min<std::int64_t>(64, top + 16446);
  if (kept < 0) return true;                // below half the smallest subnormal
  const std::int64_t drop = length - kept;  // at least 3
  for (std::int64_t b = 0; b < drop - 1; ++b) sticky = sticky || q.Bit(b);
  const bool half = q.Bit(drop - 1);
  std::uint64_t m = 0;
  for (std::int64_t b = length - 1; b >= drop; --b) m = m << 1 | (q.Bit(b) ? 1u : 0u);
  std::int64_t lowest = top - kept + 1;  // the weight of m's last bit
  if (half && (sticky || (m & 1u) != 0)) {
    if (kept == 64 && m == ~std::uint64_t{0}) {
      m = std::uint64_t{1} << 63;
      ++lowest;
    } else {
      ++m;
    }
  }
  if (m == 0) return true;
  if (lowest + 64 > 16384 && m >> 63 != 0) return false;  // 2^16384 and above
  // Normalised: the top bit set, as Decompose gives it.
  while (m >> 63 == 0) {
    m <<= 1;
    --lowest;
  }
  parts.significand = m;
  parts.exponent = static_cast<int>(lowest);
  return true;
}

bool ReadDecimalParts(std::string_view text, ExtendedParts& parts) {
  ScannedNumber number;
  if (!ScanNumber(text, ".", number)) {
    parts = ExtendedParts{};
    return false;
  }
  return ReadDecimalParts(number, parts);
}

bool ReadShortDecimal(std::string_view text, Extended& value) {
  ScannedNumber number;
  return ScanNumber(text, ".", number) && ReadShortDecimal(number, value);
}

}  // namespace caldeor
