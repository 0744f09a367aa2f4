// SPDX-License-Identifier: GPL-3.0-or-later
#include "differential/random_case.h"

#include <cstdlib>

namespace {

// splitmix64: a fixed, fully specified sequence (the standard library's distributions are not).
class CaseRandom {
 public:
  CaseRandom(uint64_t seed, uint64_t index) : state_(seed ^ (index * 0xD1B54A32D192ED03ull)) {
    Next();
  }

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in lo ... hi, both included; the modulo bias is far below anything that matters here.
  int64_t Between(int64_t lo, int64_t hi) {
    const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
    return lo + static_cast<int64_t>(Next() % span);
  }

 private:
  uint64_t state_;
};

// Now and then the same number in the exponent form, so the reader's exponent path runs too:
// 12.345 -> "12345E-3".
std::string Written(CaseRandom& random, int64_t mantissa, int decimals) {
  if (random.Between(0, 7) == 0 && decimals > 0) {
    return std::to_string(mantissa) + (random.Between(0, 1) ? "E-" : "e-") +
           std::to_string(decimals);
  }
  return Decimal(mantissa, decimals);
}

constexpr int64_t kTen16 = 10'000'000'000'000'000;

// The flux is compared with 0 and 1000 and never quantised.
std::string Flux(CaseRandom& random) {
  switch (random.Between(0, 9)) {
    case 0:
    case 1:
    case 2:
      return Written(random, random.Between(0, 1000), 0);
    case 3:
    case 4:
      return Written(random, random.Between(0, 10000), 1);
    case 5:
    case 6:
    case 7:
      return Written(random, random.Between(0, 10 * kTen16), 14);
    case 8:
      return random.Between(0, 1) ? Written(random, random.Between(-1'000'000, -1), 3)
                                  : Written(random, random.Between(1'000'001, 3'000'000), 3);
    default: {
      // One draw after the other: the order of a call's arguments is the compiler's choice.
      const int decimals = static_cast<int>(random.Between(7, 12));
      return Written(random, random.Between(1, 1'000'000), decimals);
    }
  }
}

// Height: 0.001 ... 2 m in steps of 0.001.
std::string Height(CaseRandom& random) {
  switch (random.Between(0, 9)) {
    case 0:
    case 1:
      return Written(random, random.Between(1, 2000), 3);
    case 2:  // low above the floor, where the profile is steep
      return Written(random, random.Between(1, 60), 3);
    case 3:
    case 4:  // exactly half-way between two steps
      return Written(random, 10 * random.Between(0, 1999) + 5, 4);
    case 5:
    case 6:
      return Written(random, random.Between(1, 2 * kTen16), 16);
    case 7:
      return Written(random, random.Between(1, 6 * kTen16 / 100), 16);
    case 8:
      return random.Between(0, 1) ? Written(random, random.Between(-2000, 1), 3)
                                  : Written(random, random.Between(2000, 5000), 3);
    default:  // around the two bounds
      return random.Between(0, 1) ? Written(random, random.Between(5, 15), 4)
                                  : Written(random, random.Between(19995, 20005), 4);
  }
}

// Pressure: Pmin ... Pmax (about 0.3 ... 2 atm) in steps of 0.01.
std::string Pressure(CaseRandom& random) {
  switch (random.Between(0, 9)) {
    case 0:
    case 1:
    case 2:
      return Written(random, random.Between(25, 225), 2);
    case 3:
    case 4:  // half-way
      return Written(random, 10 * random.Between(25, 224) + 5, 3);
    case 5:
    case 6:
    case 7:
      return Written(random, random.Between(25 * kTen16 / 100, 225 * kTen16 / 100), 16);
    case 8:
      return random.Between(0, 1) ? Written(random, random.Between(0, 25), 2)
                                  : Written(random, random.Between(225, 500), 2);
    default: {
      static const char* const kRound[] = {"1", "0.3", "2"};
      return kRound[random.Between(0, 2)];
    }
  }
}

// Angle: 0 ... 0.05 rad in steps of 0.00001.
std::string Angle(CaseRandom& random) {
  switch (random.Between(0, 9)) {
    case 0:
    case 1:
    case 2:
      return Written(random, random.Between(0, 5000), 5);
    case 3:
    case 4:  // half-way
      return Written(random, 10 * random.Between(0, 4999) + 5, 6);
    case 5:
    case 6:
    case 7:
      return Written(random, random.Between(0, 5 * kTen16), 18);
    case 8:
      return random.Between(0, 1) ? Written(random, random.Between(-5000, -1), 5)
                                  : Written(random, random.Between(5001, 20000), 5);
    default:
      return Written(random, random.Between(0, 1'000'000), 12);
  }
}

// The built-in calibration as exact decimals: mantissa x 10^-decimals.
struct DecimalDefault {
  int64_t mantissa;
  int decimals;
};
constexpr DecimalDefault kDefaults[10] = {
    {306324, 3}, {25732, 4}, {32, 3},   {430, 0}, {193, 3},
    {48, 0},     {1321, 4},  {3283, 5}, {3, 1},   {2, 0},
};

}  // namespace

std::string Decimal(int64_t mantissa, int decimals) {
  std::string digits = std::to_string(std::llabs(mantissa));
  if (decimals > 0) {
    const auto width = static_cast<size_t>(decimals) + 1;
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(decimals), ".");
  }
  return (mantissa < 0 ? "-" : "") + digits;
}

RandomCase MakeRandomCase(uint64_t seed, uint64_t index) {
  CaseRandom random(seed, index);
  RandomCase c;
  c.flux = Flux(random);
  c.height = Height(random);
  c.pressure = Pressure(random);
  c.angle = Angle(random);
  // A quarter of the cases keep the built-in calibration; the others move every parameter by a
  // factor (10^6 + r) / 10^6 with |r| <= 10^5, written out exactly.
  const bool defaults = random.Between(0, 3) == 0;
  for (size_t i = 0; i < c.calibration.size(); ++i) {
    const DecimalDefault d = kDefaults[i];
    c.calibration[i] =
        defaults
            ? Decimal(d.mantissa, d.decimals)
            : Decimal(d.mantissa * (1'000'000 + random.Between(-100'000, 100'000)), d.decimals + 6);
  }
  // Now and then a text the Run refuses, or a calibration that makes it divide by zero, so the
  // failures are compared too.
  if (random.Between(0, 63) == 0) {
    static const char* const kRefused[] = {"abc", "1E400", "-1E5000", "", "12,5", "0x10", "1e"};
    std::string* inputs[] = {&c.flux, &c.height, &c.pressure, &c.angle};
    const char* const refused = kRefused[random.Between(0, 6)];
    *inputs[random.Between(0, 3)] = refused;
  }
  if (random.Between(0, 127) == 0) c.calibration[static_cast<size_t>(random.Between(0, 2))] = "0";
  return c;
}
