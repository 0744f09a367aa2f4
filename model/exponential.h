// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "model/extended_parts.h"
#include "model/extended_rounding.h"
#include "model/exp2_table.h"
#include "model/function_tables.h"
#include "model/wide_integer.h"

namespace caldeor {

// e^x correctly rounded to the extended format (64-bit significand, round to nearest even, the
// x87 range: subnormal results, underflow to zero, overflow reported), in integer arithmetic
// only, so every platform gives the same bits. How and why: docs/exp_cos.md.
//   RoundedExp({false, 1 << 63, -63}) -> e rounded: {false, 0xADF85458A2BB4A9B, -62}.
inline FunctionResult RoundedExp(const ExtendedParts& x);

// The same, for the tests of the stages: the fast path's error bound widened 2^widening times
// (0 is RoundedExp's own), and the stage that decided written to *stage.
FunctionResult RoundedExpStaged(const ExtendedParts& x, int widening, FunctionStage* stage);

namespace exponential_detail {

namespace tables = function_tables;

// The fast path's error bound, in units of the last bit of its 128-bit result M (2^-127 for
// M in [1, 2)), relative 2^-103; docs/exp_cos.md adds the parts up to under 2^23.39.
inline constexpr std::uint64_t kFastErrorUnits = std::uint64_t{1} << 24;

// The precise stage (model/exponential.cpp), for what the fast path leaves undecided.
[[gnu::cold]] FunctionResult PreciseExp(bool negative, std::uint64_t m, int e, int kp,
                                        FunctionStage* stage);

// e^x = approximation 2^exponent, the top bit set, within kFastErrorUnits << shift units of its
// last bit (shift 1 where the approximation was shifted up one place); k is the reduction's,
// x = k ln 2 / 4096 + r.
struct FastApproximation {
  U128 approximation;
  int exponent;
  int shift;
  std::int64_t k;
};

// The fast path's approximation, for x = (-1)^negative m 2^e with |x| in [2^-65, 2^14).
[[gnu::always_inline]] inline FastApproximation Approximate(bool negative, std::uint64_t m, int e) {
  // k = round(|x| 4096 / ln 2) < 2^27; the product m (4096 / ln 2) 2^50 has 2^(50 - e) as its
  // unit, 100 <= 50 - e <= 178.
  const int kShift = 50 - e;
  const U128 kProduct = MulWide(m, tables::k4096OverLn2);
  // Its high word shifted by 50 - e - 65 (35 ... 62); by 63 from 2^-128 on, which leaves 0, as
  // the product is below 2^126.6 (|x| 4096 / ln 2 < 1/2 there).
  const int kHighShift = kShift - 65 < 63 ? kShift - 65 : 63;
  const std::uint64_t kMagnitude = ((High64(kProduct) >> kHighShift) + 1) >> 1;
  // |x| 2^140 - k (ln 2 / 4096) 2^140 modulo 2^128, ln 2 / 4096 within 2^-141: the difference is
  // +-|r| 2^140 < 2^126.5 (within 2^-114.4 of it), so the wrapped products do not matter.
  const U128 xFixed = static_cast<U128>(m) << (e + 140);
  const U128 difference = xFixed - kMagnitude * tables::kLn2Over4096;
  // Signs by masks, not branches: the sign of r is as good as random.
  const std::uint64_t differenceSign = 0 - (High64(difference) >> 63);
  const U128 differenceMask = WideMask(differenceSign);
  const U128 a = (difference ^ differenceMask) - differenceMask;  // |r| 2^140
  const std::uint64_t mask = differenceSign ^ (0 - static_cast<std::uint64_t>(negative));  // r < 0
  const U128 wideMask = WideMask(mask);
  const std::int64_t k =
      negative ? -static_cast<std::int64_t>(kMagnitude) : static_cast<std::int64_t>(kMagnitude);

  // e^r - 1 = r + r^2/2 + r^3/6 + r^4 a4, a4 = (1/24 + r/120) + r^2 (1/720 + r/5040). With
  // rho = |r|: e^r - 1 = +-(rho + rho^3/6) + (rho^2/2 + rho^4 a4), both brackets positive, and a4's
  // two brackets wait only for rho. rho and rho^2/2 are exact to 2^-140; rho^3/6 is needed to
  // about 2^-105 and rho^4 a4 to far less, so both are 64-bit products (rho/6 at 2^-78 from rho's
  // top word, rho^2 at 2^-91; for a4's part rho at 2^-76, rho^2 at 2^-88, rho^4 at 2^-112 and a4
  // at 2^-68).
  const auto combine = [mask](std::uint64_t first, std::uint64_t second) {
    return first + ((second ^ mask) - mask);  // first +- second, by the sign of r
  };
  const auto high = [](std::uint64_t u, std::uint64_t v) { return High64(MulWide(u, v)); };
  const std::uint64_t* tail = tables::kExpTailCoefficients;
  const std::uint64_t aHigh = High64(a);
  const std::uint64_t a4Low =
      combine(tail[1], high(aHigh, tail[2]) >> 14);  // 1/24 +- rho/120, 2^68
  const std::uint64_t a4High =
      combine(tail[3], high(aHigh, tail[4]) >> 15);  // 1/720 +- rho/5040, 2^73
  // rho/6 at 2^-78 from rho's top word: its floors leave it up to 1.67 units low, and the 1
  // added makes that at most 1.12 either way.
  const std::uint64_t sixth = high(aHigh, tail[0]) + 1;
  const U128 square = MulWide(aHigh, aHigh) + (high(aHigh, Low64(a)) << 1);  // rho^2 2^152, < 2^125
  const std::uint64_t w = High64(square << 3);                          // rho^2 2^91
  const std::uint64_t wShort = high(aHigh, aHigh);                      // rho^2 2^88, for a4's part
  const std::uint64_t fourth = high(wShort, wShort);                    // rho^4 2^112
  const std::uint64_t a4 = a4Low + (high(wShort, a4High) >> 29);        // 2^68
  const U128 odd = a + (MulWide(w, sixth) >> 29);                       // rho + rho^3/6, 2^140
  const U128 even = (square >> 13) + (MulWide(fourth, a4) >> 40);       // rho^2/2 + ...
  // e^r - 1 = even +- odd at 2^-140 in two's complement, and e^r at 2^-127 (adding 2^127 is
  // flipping the top bit): the sign is applied once, before the last product.
  const U128 deltaSigned = even + ((odd ^ wideMask) - wideMask);
  const U128 exponential =
      static_cast<U128>(static_cast<I128>(deltaSigned) >> 13) ^ (static_cast<U128>(1) << 127);
  const std::int64_t kHigh = k >> 12;  // floor(k / 4096)
  // 2^((k mod 4096) / 4096) at 2^-127, from one table: no product before the last one. The
  // model's calls spread over the whole table (docs/exp_cos.md, Speed).
  const U128 table = tables::kExp2[k & 4095];
  const U128 approximation = MulHighApproximate(table, exponential) << 1;  // T e^r 2^127 < 2^128
  // e^x = approximation 2^(kHigh - 127), within kFastErrorUnits of its last bit; shifted up one
  // place where T e^r < 1, by adding it to itself masked rather than a shift by a variable count.
  const int shift = static_cast<int>(High64(approximation) >> 63) ^ 1;
  const U128 shifted =
      approximation + (approximation & WideMask(0 - static_cast<std::uint64_t>(shift)));
  return FastApproximation{shifted, static_cast<int>(kHigh) - 127 - shift, shift, k};
}

// The usual case, inline at the callers: x = (-1)^negative m 2^e with |x| in [2^-65, 2^14) and a
// normal result the fast path decides, written to value. False leaves x to Exp, out of line.
[[gnu::always_inline]] inline bool FastNormalExp(bool negative, std::uint64_t m, int e,
                                                 ExtendedParts& value) {
  // magnitude = e + 63 in [-65, 14), in one comparison; zero lies outside.
  if (static_cast<unsigned>(e + 63 + 65) >= 65 + 14) [[unlikely]]
    return false;
  const FastApproximation fast = Approximate(negative, m, e);
  return extended_rounding::InNormalRange(fast.exponent) &&
         extended_rounding::RoundNormal(fast.approximation, fast.exponent,
                                        kFastErrorUnits << fast.shift, false, value);
}

// Every argument, out of line: the fast path's bound widened 2^widening times, the stage that
// decided written to *stage.
FunctionResult Exp(const ExtendedParts& x, int widening, FunctionStage* stage);

}  // namespace exponential_detail

inline FunctionResult RoundedExp(const ExtendedParts& x) {
  FunctionResult result;
  if (exponential_detail::FastNormalExp(x.negative, x.significand, x.exponent, result.value))
      [[likely]]
    return result;
  FunctionStage stage;
  return exponential_detail::Exp(x, 0, &stage);
}

}  // namespace caldeor
