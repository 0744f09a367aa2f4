// SPDX-License-Identifier: GPL-3.0-or-later
// The core's own exponential and cosine against MPFR's correctly rounded ones (64 bits, ties to
// even, the x87 exponent range with subnormals), bit for bit: seeded random arguments from the
// model's range and from the whole domain, the range's edges, every Run grid angle and the
// study's arguments, and every stage of the rounding test.
// CALDEOR_FUNCTION_CASES sets the number of random arguments of each kind (default 200,000);
// CALDEOR_FUNCTION_SEED the seed.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "model/arcsine.h"
#include "model/cosine.h"
#include "model/exponential.h"
#include "model/extended.h"
#include "model/failure.h"
#include "study/critical_angle.h"
#include "study/gauss_legendre.h"

using namespace caldeor;

namespace {

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::strtoull(text, nullptr, 10) : otherwise;
}

std::uint64_t Cases() { return EnvironmentNumber("CALDEOR_FUNCTION_CASES", 200000); }
std::uint64_t Seed() { return EnvironmentNumber("CALDEOR_FUNCTION_SEED", 20261225); }

// MPFR's result with its ternary value, brought into the x87 range (subnormals keep fewer bits)
// as the result the core gives. The range must be set with X87Range before the operation.
FunctionResult InX87Range(mpfr_t value, int ternary) {
  ternary = mpfr_check_range(value, ternary, MPFR_RNDN);
  mpfr_subnormalize(value, ternary, MPFR_RNDN);
  FunctionResult result;
  if (mpfr_inf_p(value)) {
    result.overflow = true;
  } else if (!mpfr_zero_p(value)) {
    result.value.negative = mpfr_signbit(value) != 0;
    const mpfr_exp_t exponent = mpfr_get_exp(value);
    mpfr_abs(value, value, MPFR_RNDN);
    mpfr_mul_2si(value, value, 64 - exponent, MPFR_RNDN);
    result.value.significand = mpfr_get_uj(value, MPFR_RNDN);
    result.value.exponent = static_cast<int>(exponent) - 64;
  }
  return result;
}

void X87Range() {
  mpfr_set_emin(-16444);  // 2^-16445, the smallest subnormal, is 0.1b x 2^-16444
  mpfr_set_emax(16384);
}

// MPFR's value of f(x), rounded once to 64 bits inside the x87 range.
FunctionResult Reference(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), const ExtendedParts& x) {
  X87Range();
  mpfr_t argument, value;
  mpfr_init2(argument, 64);
  mpfr_init2(value, 64);
  mpfr_set_uj_2exp(argument, x.significand, x.exponent, MPFR_RNDN);
  if (x.negative) mpfr_neg(argument, argument, MPFR_RNDN);
  const FunctionResult result = InX87Range(value, f(value, argument, MPFR_RNDN));
  mpfr_clear(argument);
  mpfr_clear(value);
  return result;
}

std::string Describe(const ExtendedParts& x) {
  char text[64];
  std::snprintf(text, sizeof text, "%s0x%016" PRIX64 " x 2^%d", x.negative ? "-" : "",
                x.significand, x.exponent);
  return text;
}
std::string Describe(const FunctionResult& r) {
  return r.overflow ? "overflow" : Describe(r.value);
}
bool Same(const FunctionResult& a, const FunctionResult& b) {
  if (a.overflow || b.overflow) return a.overflow == b.overflow;
  if (a.value.significand == 0 || b.value.significand == 0) {
    return a.value.significand == b.value.significand;  // 0 has no sign here
  }
  return a.value.negative == b.value.negative && a.value.significand == b.value.significand &&
         a.value.exponent == b.value.exponent;
}

FunctionResult CosResult(const ExtendedParts& x, int widening, FunctionStage* stage) {
  FunctionResult r;
  r.value = RoundedCosStaged(x, widening, stage);
  return r;
}

using Staged = FunctionResult (*)(const ExtendedParts&, int, FunctionStage*);

// Checks every argument against MPFR and counts the stages; stops reporting after ten
// mismatches.
struct Checker {
  Staged function;
  int (*reference)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
  int widening = 0;
  int counts[4] = {};
  int mismatches = 0;

  void operator()(const ExtendedParts& x) {
    FunctionStage stage = FunctionStage::kUndecided;
    const FunctionResult ours = function(x, widening, &stage);
    ++counts[static_cast<int>(stage)];
    const FunctionResult expected = Reference(reference, x);
    if (!Same(ours, expected) && ++mismatches <= 10) {
      ADD_FAILURE() << "argument " << Describe(x) << ": " << Describe(ours) << ", MPFR "
                    << Describe(expected) << " (stage " << static_cast<int>(stage) << ")";
    }
  }
  int Count(FunctionStage stage) const { return counts[static_cast<int>(stage)]; }
};

FunctionResult AsinResult(const ExtendedParts& x, int widening, FunctionStage* stage) {
  FunctionResult r;
  r.value = RoundedAsinStaged(x, widening, stage);
  return r;
}

Checker ExpChecker(int widening = 0) { return Checker{RoundedExpStaged, mpfr_exp, widening}; }
Checker CosChecker(int widening = 0) { return Checker{CosResult, mpfr_cos, widening}; }
Checker AsinChecker(int widening = 0) { return Checker{AsinResult, mpfr_asin, widening}; }

ExtendedParts Parts(bool negative, std::uint64_t significand, int exponent) {
  return ExtendedParts{negative, significand | std::uint64_t{1} << 63, exponent};
}

// Random arguments with |x| in [2^low, 2^high), log-uniform, either sign.
std::vector<ExtendedParts> RandomArguments(std::uint64_t count, int low, int high,
                                           std::uint64_t salt, bool bothSigns = true) {
  std::mt19937_64 random(Seed() ^ salt);
  std::uniform_int_distribution<int> magnitude(low, high - 1);
  std::vector<ExtendedParts> arguments;
  arguments.reserve(static_cast<std::size_t>(count));
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t bits = random();
    const bool negative = bothSigns && (random() & 1) != 0;
    arguments.push_back(Parts(negative, bits, magnitude(random) - 63));
  }
  return arguments;
}

// The extended values next to x: n steps down and up (same sign, normal values).
std::vector<ExtendedParts> Around(const ExtendedParts& x, int n) {
  std::vector<ExtendedParts> values;
  for (int d = -n; d <= n; ++d) {
    ExtendedParts v = x;
    v.significand += static_cast<std::uint64_t>(static_cast<std::int64_t>(d));
    if ((v.significand >> 63) == 0) continue;  // left the binade
    values.push_back(v);
  }
  return values;
}

// An MPFR constant rounded to 64 bits, as parts.
ExtendedParts Constant(const std::function<void(mpfr_ptr)>& compute) {
  mpfr_t v;
  mpfr_init2(v, 64);
  compute(v);
  ExtendedParts parts;
  parts.negative = mpfr_signbit(v) != 0;
  const mpfr_exp_t exponent = mpfr_get_exp(v);
  mpfr_abs(v, v, MPFR_RNDN);
  mpfr_mul_2si(v, v, 64 - exponent, MPFR_RNDN);
  parts.significand = mpfr_get_uj(v, MPFR_RNDN);
  parts.exponent = static_cast<int>(exponent) - 64;
  mpfr_clear(v);
  return parts;
}

// n ln 2 for the thresholds of the range: e^x is 2^n there.
ExtendedParts LogOfPowerOfTwo(long n) {
  return Constant([n](mpfr_ptr v) {
    mpfr_const_log2(v, MPFR_RNDN);
    mpfr_mul_si(v, v, n, MPFR_RNDN);
  });
}

TEST(CoreExp, AgreesWithMpfrOverTheModelsRange) {
  Checker check = ExpChecker();
  for (const ExtendedParts& x : RandomArguments(Cases(), -20, 10, 1)) check(x);
  EXPECT_EQ(check.mismatches, 0);
  EXPECT_EQ(check.Count(FunctionStage::kUndecided), 0);
}

TEST(CoreExp, AgreesWithMpfrOverTheWholeDomain) {
  Checker check = ExpChecker();
  // Every binade of argument that gives neither 1 nor an overflow or a zero, then every binade.
  for (const ExtendedParts& x : RandomArguments(Cases() / 2, -66, 14, 2)) check(x);
  for (const ExtendedParts& x : RandomArguments(Cases() / 2, -16382, 16384, 3)) check(x);
  EXPECT_EQ(check.mismatches, 0);
}

// |x| from 512 up: the reduction's k is 2^21.5 or more there, so an error in ln 2/4096 shows
// k times over, and the whole domain's random arguments seldom come this far.
TEST(CoreExp, AgreesWithMpfrForLargeArguments) {
  Checker check = ExpChecker();
  for (const ExtendedParts& x : RandomArguments(Cases() / 2, 9, 14, 16)) check(x);
  EXPECT_EQ(check.mismatches, 0);
  EXPECT_EQ(check.Count(FunctionStage::kUndecided), 0);
}

TEST(CoreExp, AgreesWithMpfrAtTheEdges) {
  Checker check = ExpChecker();
  std::vector<ExtendedParts> edges = {ExtendedParts{}, ExtendedParts{true, 0, 0}};
  for (bool negative : {false, true}) {
    for (int exponent : {-67, -66, -65, -64, -63, -62}) {
      for (const ExtendedParts& x : Around(Parts(negative, 0, exponent - 63), 3)) {
        edges.push_back(x);
      }
    }
  }
  // The largest finite result, the smallest normal, the smallest subnormal and half of it, and
  // subnormal results in between.
  for (long n : {16384L, 16383L, -16382L, -16383L, -16400L, -16444L, -16445L, -16446L, -16447L}) {
    for (const ExtendedParts& x : Around(LogOfPowerOfTwo(n), 64)) edges.push_back(x);
  }
  for (const ExtendedParts& x : edges) check(x);
  EXPECT_EQ(check.mismatches, 0);
  EXPECT_GT(check.Count(FunctionStage::kDirect), 0);
}

// Near 0, e^x = 1 + x + x^2/2 + ...: x = c 2^-64 with c odd puts 1 + x on a midpoint and e^x
// only x^2/2 ~ c^2 2^-129 above it; -c 2^-65 puts it x^2/2 above the midpoint below 1. These
// are the hardest cases there are for rounding; the fast path cannot decide them.
TEST(CoreExp, DecidesArgumentsNextToMidpointsInThePreciseStage) {
  Checker check = ExpChecker();
  for (std::uint64_t c = 1; c < 4096; c += 2) {
    const int shift = std::countl_zero(c);
    check(ExtendedParts{false, c << shift, -64 - shift});
    check(ExtendedParts{true, c << shift, -65 - shift});
  }
  EXPECT_EQ(check.mismatches, 0);
  EXPECT_GT(check.Count(FunctionStage::kPrecise), 0);
  EXPECT_EQ(check.Count(FunctionStage::kUndecided), 0);
}

// The precise stage on its own: with the fast path's bound widened 2^80 times every argument
// reaches it (|x| < 8192: overflows and zeros are decided before any bound).
TEST(CoreExp, PreciseStageAgreesWithMpfr) {
  Checker check = ExpChecker(80);
  for (const ExtendedParts& x : RandomArguments(Cases() / 10, -66, 13, 4)) check(x);
  EXPECT_EQ(check.mismatches, 0);
  EXPECT_EQ(check.Count(FunctionStage::kFast), 0);
  EXPECT_GT(check.Count(FunctionStage::kPrecise), 0);
  EXPECT_EQ(check.Count(FunctionStage::kUndecided), 0);
}

TEST(CoreCos, AgreesWithMpfrAtEveryRunGridAngle) {
  Checker check = CosChecker();
  for (int k = 0; k <= kAngleGridSteps; ++k) {
    check(Decompose(Extended(GridAngle(k).Teta)));
  }
  EXPECT_EQ(check.mismatches, 0);
}

TEST(CoreCos, AgreesWithMpfrAtTheStudysArguments) {
  Checker check = CosChecker();
  // The Gauss-Legendre nodes' first guesses, in (0, pi), as the study computes them.
  const Extended pi = Asin(Extended(1)) * 2;
  for (int i = 0; i < kGaussNodes; ++i) {
    check(Decompose(pi * (Extended(4 * i + 3) / (4 * kGaussNodes + 2))));
  }
  for (const ExtendedParts& x : RandomArguments(Cases() / 4, -40, 2, 5)) check(x);
  EXPECT_EQ(check.mismatches, 0);
}

TEST(CoreCos, AgreesWithMpfrOverTheWholeDomain) {
  Checker check = CosChecker();
  for (const ExtendedParts& x : RandomArguments(Cases() / 4, -34, 64, 6)) check(x);
  for (const ExtendedParts& x : RandomArguments(Cases() / 4, -16382, 16384, 7)) check(x);
  std::vector<ExtendedParts> edges = {ExtendedParts{}};
  for (int exponent : {-34, -33, -32, -31, -2, -1, 0}) {
    for (const ExtendedParts& x : Around(Parts(false, 0, exponent - 63), 3)) edges.push_back(x);
  }
  // Next to multiples of pi/2, where the reduction cancels, and the largest value.
  for (long n : {1L, 2L, 3L, 4L, 5L, 1000L, 710619L}) {
    const ExtendedParts near = Constant([n](mpfr_ptr v) {
      mpfr_const_pi(v, MPFR_RNDN);
      mpfr_mul_si(v, v, n, MPFR_RNDN);
      mpfr_div_2ui(v, v, 1, MPFR_RNDN);
    });
    for (const ExtendedParts& x : Around(near, 8)) edges.push_back(x);
  }
  edges.push_back(ExtendedParts{false, ~std::uint64_t{0}, 16320});
  for (const ExtendedParts& x : edges) check(x);
  EXPECT_EQ(check.mismatches, 0);
}

// cos x = 1 - x^2/2 + ...: x = s 2^-32 with s odd puts 1 - x^2/2 on a midpoint and cos x only
// x^4/24 above it.
TEST(CoreCos, DecidesArgumentsNextToMidpointsInThePreciseStage) {
  Checker check = CosChecker();
  for (std::uint64_t s = 1; s < 2048; s += 2) {
    const int shift = std::countl_zero(s);
    check(ExtendedParts{false, s << shift, -32 - shift});
  }
  EXPECT_EQ(check.mismatches, 0);
  EXPECT_GT(check.Count(FunctionStage::kPrecise), 0);
  EXPECT_EQ(check.Count(FunctionStage::kUndecided), 0);
}

TEST(CoreCos, PreciseStageAgreesWithMpfr) {
  Checker check = CosChecker(90);
  for (const ExtendedParts& x : RandomArguments(Cases() / 20, -33, 2, 8)) check(x);
  for (const ExtendedParts& x : RandomArguments(Cases() / 20, -33, 16384, 9)) check(x);
  for (int k = 0; k <= kAngleGridSteps; ++k) check(Decompose(Extended(GridAngle(k).Teta)));
  EXPECT_EQ(check.mismatches, 0);
  EXPECT_EQ(check.Count(FunctionStage::kFast), 0);
  EXPECT_GT(check.Count(FunctionStage::kPrecise), 0);
  EXPECT_EQ(check.Count(FunctionStage::kUndecided), 0);
}

}  // namespace

namespace {

TEST(CoreAsin, AgreesWithMpfr) {
  Checker check = AsinChecker();
  for (const ExtendedParts& x : RandomArguments(Cases() / 2, -40, 0, 11)) check(x);
  // (1/2, 1), where the half angle is taken, and next to 1, where it is smallest.
  for (const ExtendedParts& x : RandomArguments(Cases() / 2, -1, 0, 12)) check(x);
  std::vector<ExtendedParts> edges = {ExtendedParts{}, Parts(false, 0, -63), Parts(true, 0, -63)};
  for (std::uint64_t k = 1; k < 5000; ++k) {
    edges.push_back(ExtendedParts{(k & 1) != 0, 0 - k, -64});  // 1 - k 2^-64
  }
  for (int exponent : {-34, -33, -32, -31, -2, -1}) {
    for (const ExtendedParts& x : Around(Parts(false, 0, exponent - 63), 3)) edges.push_back(x);
  }
  for (const ExtendedParts& x : edges) check(x);
  // The critical angle's arguments: sqrt(q/2) for small q.
  for (const ExtendedParts& x : RandomArguments(Cases() / 4, -30, -5, 13, false)) check(x);
  EXPECT_EQ(check.mismatches, 0);
  EXPECT_EQ(check.Count(FunctionStage::kUndecided), 0);
}

TEST(CoreAsin, PreciseStageAgreesWithMpfr) {
  Checker check = AsinChecker(90);
  for (const ExtendedParts& x : RandomArguments(Cases() / 10, -32, 0, 14)) check(x);
  for (const ExtendedParts& x : RandomArguments(Cases() / 10, -1, 0, 15)) check(x);
  for (std::uint64_t k = 1; k < 500; ++k) check(ExtendedParts{false, 0 - k, -64});
  EXPECT_EQ(check.mismatches, 0);
  EXPECT_EQ(check.Count(FunctionStage::kFast), 0);
  EXPECT_GT(check.Count(FunctionStage::kPrecise), 0);
  EXPECT_EQ(check.Count(FunctionStage::kUndecided), 0);
}

}  // namespace

namespace {

// The conversions between double and extended, which the software backend writes without MPFR:
// every double is an extended value, and ToDouble rounds to nearest even, to fewer bits for a
// subnormal double, and fails beyond the double range.
TEST(ExtendedConversions, AgreeWithMpfr) {
  std::mt19937_64 random(Seed());
  std::uniform_int_distribution<int> magnitude(-1140, 1030);
  int mismatches = 0;
  mpfr_t v, stored64;
  mpfr_init2(v, 64);
  mpfr_init2(stored64, 64);
  for (std::uint64_t i = 0; i < Cases() / 4; ++i) {
    const ExtendedParts x = Parts((random() & 1) != 0, random(), magnitude(random) - 63);
    mpfr_set_uj_2exp(v, x.significand, x.exponent, MPFR_RNDN);
    if (x.negative) mpfr_neg(v, v, MPFR_RNDN);
    const double expected = mpfr_get_d(v, MPFR_RNDN);
    const Extended value = Extended::Compose(x);
    if (std::isinf(expected)) {
      EXPECT_THROW(ToDouble(value), OverflowError);
      continue;
    }
    const double stored = ToDouble(value);
    if (std::memcmp(&stored, &expected, sizeof stored) != 0 && ++mismatches <= 10) {
      ADD_FAILURE() << Describe(x) << ": " << stored << ", MPFR " << expected;
    }
    const ExtendedParts back = Decompose(Extended(expected));
    mpfr_set_d(v, std::fabs(expected), MPFR_RNDN);
    // The significand has 64 bits, more than an unsigned long where long has 32 (wasm32).
    mpfr_set_uj_2exp(stored64, back.significand, back.exponent, MPFR_RNDN);
    if (expected != 0 && (back.negative != x.negative || mpfr_cmp(v, stored64) != 0) &&
        ++mismatches <= 10) {
      ADD_FAILURE() << "Extended(" << expected << ") is " << Describe(back);
    }
  }
  mpfr_clear(stored64);
  mpfr_clear(v);
  EXPECT_EQ(mismatches, 0);
}

// The software backend moves only the exponent when it divides by a power of two, where the
// quotient stays normal; elsewhere it rounds through MPFR. Both must round as MPFR does.
TEST(ExtendedDivision, ByPowersOfTwoAgreesWithMpfr) {
  std::mt19937_64 random(Seed() ^ 10);
  std::uniform_int_distribution<int> shift(-40, 40);
  const int magnitudes[] = {-16380, -16381, -16382, -16383, -16400, -16440, 0, 16383};
  int mismatches = 0;
  for (int magnitude : magnitudes) {
    for (int i = 0; i < 2000; ++i) {
      // An extended value: a subnormal one keeps fewer bits.
      const ExtendedParts x =
          Decompose(Extended::Compose(Parts((random() & 1) != 0, random(), magnitude - 63)));
      if (x.significand == 0) continue;
      const int k = shift(random);
      // MPFR's quotient x / 2^k, rounded once to 64 bits inside the x87 range.
      X87Range();
      mpfr_t value;
      mpfr_init2(value, 64);
      mpfr_set_uj_2exp(value, x.significand, x.exponent, MPFR_RNDN);
      if (x.negative) mpfr_neg(value, value, MPFR_RNDN);
      const FunctionResult expected = InX87Range(value, mpfr_div_2si(value, value, k, MPFR_RNDN));
      mpfr_clear(value);
      FunctionResult ours;
      try {
        ours.value = Decompose(Extended::Compose(x) / Extended::Scaled(1, k));
      } catch (const OverflowError&) {
        ours.overflow = true;
      }
      if (!Same(ours, expected) && ++mismatches <= 10) {
        ADD_FAILURE() << Describe(x) << " / 2^" << k << ": " << Describe(ours) << ", MPFR "
                      << Describe(expected);
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Products and quotients round once to 64 bits, ties to even, as MPFR rounds them: ordinary
// ones, ones at the edges of the normal range (subnormal results, the smallest normal reached by
// rounding up, overflow), and products of short significands, whose dropped bits are often
// exactly half a unit.
TEST(ExtendedArithmetic, ProductsAndQuotientsAgreeWithMpfr) {
  std::mt19937_64 random(Seed() ^ 11);
  struct Magnitudes {
    int a, b;  // of the two operands, as powers of two
  };
  const Magnitudes products[] = {{0, 0},       {-8190, -8191}, {-8191, -8191}, {-8200, -8240},
                                 {8191, 8192}, {8192, 8192},   {100, -16380}};
  const Magnitudes quotients[] = {{0, 0},     {-16381, 0}, {-16381, 1}, {-16300, 100},
                                  {16383, 0}, {16383, -1}, {100, 16383}};
  int mismatches = 0;
  const auto operand = [&](int magnitude, bool shortSignificand) {
    std::uint64_t significand = random();
    // 33 bits: a product of two has 65 or 66, so one in four drops exactly half a unit
    if (shortSignificand) significand &= ~std::uint64_t{0} << 31;
    return Decompose(Extended::Compose(Parts((random() & 1) != 0, significand, magnitude - 63)));
  };
  for (const bool division : {false, true}) {
    for (const Magnitudes& m : division ? quotients : products) {
      for (int i = 0; i < 4000; ++i) {
        const ExtendedParts x = operand(m.a, !division && i % 2 == 0);
        const ExtendedParts y = operand(m.b, !division && i % 2 == 0);
        if (x.significand == 0 || y.significand == 0) continue;
        X87Range();
        mpfr_t u, v;
        mpfr_init2(u, 64);
        mpfr_init2(v, 64);
        mpfr_set_uj_2exp(u, x.significand, x.exponent, MPFR_RNDN);
        if (x.negative) mpfr_neg(u, u, MPFR_RNDN);
        mpfr_set_uj_2exp(v, y.significand, y.exponent, MPFR_RNDN);
        if (y.negative) mpfr_neg(v, v, MPFR_RNDN);
        const int ternary = division ? mpfr_div(u, u, v, MPFR_RNDN) : mpfr_mul(u, u, v, MPFR_RNDN);
        const FunctionResult expected = InX87Range(u, ternary);
        mpfr_clear(u);
        mpfr_clear(v);
        FunctionResult ours;
        try {
          const Extended a = Extended::Compose(x), b = Extended::Compose(y);
          ours.value = Decompose(division ? a / b : a * b);
        } catch (const OverflowError&) {
          ours.overflow = true;
        }
        if (!Same(ours, expected) && ++mismatches <= 10) {
          ADD_FAILURE() << Describe(x) << (division ? " / " : " * ") << Describe(y) << ": "
                        << Describe(ours) << ", MPFR " << Describe(expected);
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
