// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Unsigned integers of 128 and 256 bits for the fixed-point arithmetic of the core's own
// exponential and cosine. Only integer instructions, so every platform gives the same bits.
// All arithmetic is modulo 2^128 or 2^256 unless a function says otherwise.

#include <bit>
#include <cstdint>

namespace caldeor {

__extension__ typedef unsigned __int128 U128;
__extension__ typedef __int128 I128;

constexpr U128 MakeU128(std::uint64_t high, std::uint64_t low) {
  return static_cast<U128>(high) << 64 | low;
}
constexpr std::uint64_t High64(U128 x) { return static_cast<std::uint64_t>(x >> 64); }
constexpr std::uint64_t Low64(U128 x) { return static_cast<std::uint64_t>(x); }

// a b, exactly. Where pointers have 32 bits (wasm32) there is no instruction for it, and U128's
// product calls a library function of 128 by 128 bits: four products of 32-bit halves cost less.
constexpr U128 MulWide(std::uint64_t a, std::uint64_t b) {
  if constexpr (sizeof(void*) >= 8) {
    return static_cast<U128>(a) * b;
  } else {
    constexpr std::uint64_t kLow = 0xFFFFFFFFu;
    const std::uint64_t low = (a & kLow) * (b & kLow);
    const std::uint64_t cross1 = (a >> 32) * (b & kLow);
    const std::uint64_t cross2 = (a & kLow) * (b >> 32);
    const std::uint64_t high = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (low >> 32) + (cross1 & kLow) + (cross2 & kLow);  // < 3 x 2^32
    return MakeU128(high + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32),
                    (middle << 32) | (low & kLow));
  }
}

// A mask of 0 or all ones, widened to both words by sign extension (MakeU128(mask, mask) would
// cost the compiler a multiplication).
constexpr U128 WideMask(std::uint64_t mask) {
  return static_cast<U128>(static_cast<I128>(static_cast<std::int64_t>(mask)));
}

// floor(a b / 2^128), exactly.
inline U128 MulHigh(U128 a, U128 b) {
  const U128 low = MulWide(Low64(a), Low64(b));
  const U128 cross1 = MulWide(High64(a), Low64(b));
  const U128 cross2 = MulWide(Low64(a), High64(b));
  const U128 high = MulWide(High64(a), High64(b));
  const U128 middle = (low >> 64) + Low64(cross1) + Low64(cross2);  // < 3 x 2^64: no carry out
  return high + (cross1 >> 64) + (cross2 >> 64) + (middle >> 64);
}

// floor(a b / 2^128) or one less: without the product of the low words, one multiplication
// fewer than MulHigh.
inline U128 MulHighFast(U128 a, U128 b) {
  const U128 cross1 = MulWide(High64(a), Low64(b));
  const U128 cross2 = MulWide(Low64(a), High64(b));
  const U128 high = MulWide(High64(a), High64(b));
  const U128 middle = static_cast<U128>(Low64(cross1)) + Low64(cross2);
  return high + (cross1 >> 64) + (cross2 >> 64) + (middle >> 64);
}

// Under 3 below a b / 2^128: without the product of the low words and without the carry of the
// middle ones, where a few units do not matter.
inline U128 MulHighApproximate(U128 a, U128 b) {
  return MulWide(High64(a), High64(b)) + (MulWide(High64(a), Low64(b)) >> 64) +
         (MulWide(Low64(a), High64(b)) >> 64);
}

// floor(a m / 2^(64 + shift)) for 0 <= shift < 64, where that fits in 128 bits.
inline U128 MulSmallShift(U128 a, std::uint64_t m, int shift) {
  const U128 high = MulWide(High64(a), m);
  const U128 low = MulWide(Low64(a), m);
  return (high + (low >> 64)) >> shift;
}

// Leading zero bits of a non-zero value.
inline int LeadingZeros(U128 x) {
  return High64(x) != 0 ? std::countl_zero(High64(x)) : 64 + std::countl_zero(Low64(x));
}

// x >> n and x << n for any n >= 0 (0 once every bit has gone).
constexpr U128 ShiftRight(U128 x, int n) { return n >= 128 ? 0 : x >> n; }
constexpr U128 ShiftLeft(U128 x, int n) { return n >= 128 ? 0 : x << n; }

// 256 bits as four words, the least significant first.
struct U256 {
  std::uint64_t w[4] = {};

  static constexpr U256 From(U128 x) { return U256{{Low64(x), High64(x), 0, 0}}; }
  constexpr U128 Top128() const { return MakeU128(w[3], w[2]); }
  constexpr bool IsZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
  constexpr bool TopBit() const { return (w[3] >> 63) != 0; }

  friend constexpr bool operator==(const U256& a, const U256& b) {
    return a.w[0] == b.w[0] && a.w[1] == b.w[1] && a.w[2] == b.w[2] && a.w[3] == b.w[3];
  }
  friend constexpr bool operator<(const U256& a, const U256& b) {
    for (int i = 3; i >= 0; --i) {
      if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
    }
    return false;
  }
  friend constexpr U256 operator+(const U256& a, const U256& b) {
    U256 sum;
    unsigned carry = 0;
    for (int i = 0; i < 4; ++i) {
      const U128 s = static_cast<U128>(a.w[i]) + b.w[i] + carry;
      sum.w[i] = Low64(s);
      carry = static_cast<unsigned>(s >> 64);
    }
    return sum;
  }
  friend constexpr U256 operator-(const U256& a, const U256& b) {
    U256 difference;
    unsigned borrow = 0;
    for (int i = 0; i < 4; ++i) {
      const U128 d = static_cast<U128>(a.w[i]) - b.w[i] - borrow;
      difference.w[i] = Low64(d);
      borrow = static_cast<unsigned>(d >> 64) & 1u;
    }
    return difference;
  }
  friend constexpr U256 operator-(const U256& a) { return U256{} - a; }
  friend constexpr U256 operator&(const U256& a, const U256& b) {
    return U256{{a.w[0] & b.w[0], a.w[1] & b.w[1], a.w[2] & b.w[2], a.w[3] & b.w[3]}};
  }
};

// x >> n and x << n for any n >= 0.
constexpr U256 ShiftRight(const U256& x, int n) {
  U256 r;
  const int words = n / 64;
  const int bits = n % 64;
  for (int i = 0; i + words < 4; ++i) {
    std::uint64_t v = x.w[i + words] >> bits;
    if (bits != 0 && i + words + 1 < 4) v |= x.w[i + words + 1] << (64 - bits);
    r.w[i] = v;
  }
  return r;
}
constexpr U256 ShiftLeft(const U256& x, int n) {
  U256 r;
  const int words = n / 64;
  const int bits = n % 64;
  for (int i = 3; i - words >= 0; --i) {
    std::uint64_t v = x.w[i - words] << bits;
    if (bits != 0 && i - words - 1 >= 0) v |= x.w[i - words - 1] >> (64 - bits);
    r.w[i] = v;
  }
  return r;
}

inline int LeadingZeros(const U256& x) {
  for (int i = 3; i >= 0; --i) {
    if (x.w[i] != 0) return (3 - i) * 64 + std::countl_zero(x.w[i]);
  }
  return 256;
}

// floor(a b / 2^shift) for 192 <= shift <= 256, where that fits in 256 bits.
inline U256 MulShift(const U256& a, const U256& b, int shift) {
  std::uint64_t product[8] = {};
  for (int i = 0; i < 4; ++i) {
    std::uint64_t carry = 0;
    for (int j = 0; j < 4; ++j) {
      const U128 t = MulWide(a.w[i], b.w[j]) + product[i + j] + carry;
      product[i + j] = Low64(t);
      carry = High64(t);
    }
    product[i + 4] = carry;
  }
  const int words = shift / 64;
  const int bits = shift % 64;
  U256 r;
  for (int i = 0; i < 4 && i + words < 8; ++i) {
    std::uint64_t v = product[i + words] >> bits;
    if (bits != 0 && i + words + 1 < 8) v |= product[i + words + 1] << (64 - bits);
    r.w[i] = v;
  }
  return r;
}

// floor(a b / 2^256), exactly.
inline U256 MulHigh(const U256& a, const U256& b) { return MulShift(a, b, 256); }

// a m modulo 2^256.
inline U256 MulSmall(const U256& a, std::uint64_t m) {
  U256 r;
  std::uint64_t carry = 0;
  for (int i = 0; i < 4; ++i) {
    const U128 t = MulWide(a.w[i], m) + carry;
    r.w[i] = Low64(t);
    carry = High64(t);
  }
  return r;
}

// floor(a / d) for d > 0.
inline U256 DivSmall(const U256& a, std::uint64_t d) {
  U256 q;
  U128 remainder = 0;
  for (int i = 3; i >= 0; --i) {
    const U128 current = remainder << 64 | a.w[i];
    q.w[i] = static_cast<std::uint64_t>(current / d);
    remainder = current % d;
  }
  return q;
}

}  // namespace caldeor
