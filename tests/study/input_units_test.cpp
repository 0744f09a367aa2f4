// SPDX-License-Identifier: GPL-3.0-or-later
// The units' conversions in the extended type: values known from mpmath at 64 bits then 53 (the
// quotient rounded once to extended precision, then to a double), and, where long double is the
// x87 type, FromUnit's long double conversion over many numbers.
#include "study/input_units.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <random>
#include <stdexcept>
#include <string>

using namespace caldeor;

namespace {

TEST(InputUnits, ConvertsToTheRunsUnit) {
  struct Case {
    double number;
    const char* unit;
    double value;
  };
  const Case cases[] = {
      {0.002, "rad", 0.002},
      {2, "mrad", 0.002},
      {0.01, "mrad", 1e-05},
      {3.7, "mrad", 0.0037},
      {2, "\u00b0", 0.03490658503988659},
      {0.5, "\u00b0", 0.008726646259971648},
      {45, "\u00b0", 0.7853981633974483},
      {2.86, "\u00b0", 0.04991641660703782},
      {1, "atm", 1},
      {1013.25, "hPa", 1},
      {506.625, "hPa", 0.5},
      {1000, "hPa", 0.9869232667160128},
      {980, "hPa", 0.9671848013816926},
      {306, "K", 306},
      {20, "\u00b0C", 293.15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " " + c.unit);
    EXPECT_EQ(RunUnitValue(c.number, c.unit), c.value);
  }
  EXPECT_EQ(UnitValue(0.002, "mrad"), 2);
  EXPECT_EQ(UnitValue(0.002, "\u00b0"), 0.11459155902616465);
  EXPECT_EQ(UnitValue(293.15, "\u00b0C"), 293.15 - 273.15);
}

TEST(InputUnits, TakeNamesAndSymbols) {
  for (const InputUnit& unit : kAngleUnits) {
    SCOPED_TRACE(std::string(unit.name));
    EXPECT_EQ(RunUnitValue(2.5, unit.name), RunUnitValue(2.5, unit.symbol));
  }
  for (const InputUnit& unit : kPressureUnits) {
    SCOPED_TRACE(std::string(unit.name));
    EXPECT_EQ(RunUnitValue(987.6, unit.name), RunUnitValue(987.6, unit.symbol));
  }
  EXPECT_EQ(RunUnitValue(101325, "Pa"), 1);
}

TEST(InputUnits, RefusesAnUnknownUnit) {
  EXPECT_THROW(RunUnitValue(1, "grad"), std::invalid_argument);
  EXPECT_THROW(UnitValue(1, "psi"), std::invalid_argument);
}

#if LDBL_MANT_DIG == 64
// Where long double is the x87 type, the extended conversions are FromUnit's, bit for bit.
TEST(InputUnits, EqualFromUnitWhereLongDoubleIsExtended) {
  std::mt19937_64 random(32);
  std::uniform_real_distribution<double> angle(0, 3), pressure(0, 2000);
  for (int i = 0; i < 200000; ++i) {
    const double a = angle(random), p = pressure(random);
    for (const InputUnit& unit : kAngleUnits) {
      ASSERT_EQ(RunUnitValue(a, unit.name), FromUnit(a, unit)) << a << " " << unit.name;
      ASSERT_EQ(UnitValue(a / 60, unit.name), static_cast<double>(a / 60 * unit.perValue)) << a;
    }
    for (const InputUnit& unit : kPressureUnits) {
      ASSERT_EQ(RunUnitValue(p, unit.name), FromUnit(p, unit)) << p << " " << unit.name;
    }
  }
}
#endif

}  // namespace
