// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

// One seeded random case: the texts typed into the four inputs of the main page and into the
// ten calibration boxes. Generated from integers only, so every platform and every arithmetic
// backend sees the very same texts for the same seed and index.
//   MakeRandomCase(1, 0) and MakeRandomCase(1, 0) on any machine -> the same texts.
struct RandomCase {
  std::string flux;      // Edit4, and Edit9 of the test computation
  std::string height;    // Edit12, and Edit10 of the test computation
  std::string pressure;  // Edit16
  std::string angle;     // Edit17
  // Edit1, Edit3, Edit2, Edit6, Edit8, Edit7, Edit13, Edit18, Edit14, Edit15: T0, alpha, hDa,
  // hAa, hDb, hAb, a, b, Pmin, Pmax, each the default or within 10% of it.
  std::array<std::string, 10> calibration;
};

// The case number index of the series seed; any case can be rebuilt alone from the two.
RandomCase MakeRandomCase(uint64_t seed, uint64_t index);

// Decimal(-12345, 3) -> "-12.345"; Decimal(5, 4) -> "0.0005"; Decimal(7, 0) -> "7".
std::string Decimal(int64_t mantissa, int decimals);
