// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/profile_filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <typeinfo>
#include <vector>

#include "commands/calibration_table.h"
#include "model/failure.h"
#include "model/thermal.h"

using namespace caldeor;

namespace {

using Verdict = FloorProfileFilter::Verdict;

struct ParameterCase {
  const char* what;
  double T0, hDa, hAa, hDb, hAb;  // NaN: keep the default
};

constexpr double kKeep = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Sets the profile can meet: the defaults, odd but valid calibrations, and sets whose extended
// evaluation faults somewhere in or near the bracket (where no answer may be sure).
const ParameterCase kParameterCases[] = {
    {"defaults", kKeep, kKeep, kKeep, kKeep, kKeep},
    {"equal decay heights", kKeep, 0.05, kKeep, 0.05, kKeep},
    {"negative amplitudes", kKeep, kKeep, -430, kKeep, -48},
    {"amplitudes that cancel", 0, 0.03, 1, 0.03, -1},
    {"negative decay heights", kKeep, -0.032, kKeep, -0.5, kKeep},
    {"no air temperature", 0, kKeep, kKeep, kKeep, kKeep},
    {"everything zero but a subnormal amplitude", 0, 1, 4.9e-324, 1, 0},
    {"subnormal amplitudes beside T0", kKeep, kKeep, 1e-310, kKeep, -1e-315},
    {"huge amplitudes", kKeep, kKeep, 1e300, kKeep, -1e299},
    {"amplitudes whose sum leaves the double range", kKeep, 1, 1e308, 1, 1e308},
    {"decay heights near the exponent limit", kKeep, 0.0143, kKeep, 0.0144, kKeep},
    {"tiny decay height: the exponential overflows", kKeep, 1e-10, kKeep, kKeep, kKeep},
    {"subnormal decay height", kKeep, 1e-320, kKeep, kKeep, kKeep},
    {"huge decay heights", kKeep, 1e308, kKeep, -1.7e308, kKeep},
    {"zero decay height", kKeep, 0, kKeep, kKeep, kKeep},
    {"second decay height zero", kKeep, kKeep, kKeep, 0, kKeep},
    {"infinite decay height", kKeep, kInfinity, kKeep, kKeep, kKeep},
    {"infinite amplitude", kKeep, kKeep, kKeep, kKeep, kInfinity},
    {"infinite T0", kInfinity, kKeep, kKeep, kKeep, kKeep},
};

ModelParameters ParametersOf(const ParameterCase& c) {
  ModelParameters p;
  LoadDefaults(p);
  const auto set = [](double& member, double value) {
    if (!std::isnan(value)) member = value;
  };
  set(p.T0, c.T0);
  set(p.hDa, c.hDa);
  set(p.hAa, c.hAa);
  set(p.hDb, c.hDb);
  set(p.hAb, c.hAb);
  return p;
}

// The extended evaluation the bisection would compare, or nothing where it faults.
std::optional<double> ExtendedFloorProfile(const ThermalModel& model, double z0) {
  try {
    return model.AirTemperature(0, z0);
  } catch (const Failure&) {
    return std::nullopt;
  }
}

// Targets at and around the profile's own value, where only the extended comparison can tell,
// and further off, where the filter should be sure.
std::vector<double> TargetsAround(double value, std::mt19937_64& random) {
  std::vector<double> targets = {value};
  double up = value, down = value;
  for (int ulps = 1; ulps <= 3; ++ulps) {
    up = std::nextafter(up, kInfinity);
    down = std::nextafter(down, -kInfinity);
    targets.push_back(up);
    targets.push_back(down);
  }
  for (double relative : {1e-15, 1e-13, 1e-11, 1e-9, 1e-6, 1e-3}) {
    targets.push_back(value * (1 + relative));
    targets.push_back(value * (1 - relative));
  }
  targets.push_back(std::uniform_real_distribution<double>(-1000, 1000)(random));
  return targets;
}

// The property everything rests on: a sure verdict is the extended comparison's own answer, and
// is never given where the extended evaluation would fault.
TEST(FloorProfileFilter, SureVerdictsAreTheExtendedComparisonsAnswer) {
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> inBracket(-5, 10);
  std::uniform_real_distribution<double> beyond(-40, 40);
  for (const ParameterCase& c : kParameterCases) {
    SCOPED_TRACE(c.what);
    const ModelParameters p = ParametersOf(c);
    const ThermalModel model(p);
    for (int i = 0; i < 2000; ++i) {
      const double z0 = i == 0 ? 0.0 : i == 1 ? 5e-324 : i % 4 == 0 ? beyond(random) : inBracket(random);
      const std::optional<double> profile = ExtendedFloorProfile(model, z0);
      const double around = profile.value_or(std::uniform_real_distribution<double>(0, 500)(random));
      std::vector<double> targets = TargetsAround(around, random);
      targets.insert(targets.end(), {p.T0, std::nextafter(p.T0, kInfinity),
                                     std::nextafter(p.T0, -kInfinity)});
      for (double target : targets) {
        const Verdict verdict = FloorProfileFilter(p, target).Judge(z0);
        if (verdict == Verdict::kUnsure) continue;
        ASSERT_TRUE(profile.has_value()) << "sure at z0 = " << z0 << " where the profile faults";
        ASSERT_EQ(verdict == Verdict::kAtOrAbove, *profile >= target)
            << "z0 = " << z0 << ", profile " << *profile << ", target " << target;
      }
    }
  }
}

// A filter that is never sure would keep every result and lose the point of it: with the window's
// calibration nearly every step of every bisection is answered in double precision.
TEST(FloorProfileFilter, AnswersNearlyEveryStepWithTheDefaults) {
  ModelParameters p;
  LoadDefaults(p);
  const ThermalModel model(p);
  int steps = 0, unsure = 0;
  for (double JQ = 0; JQ <= 1000; JQ += 0.25) {
    const FloorProfileFilter filter(p, model.SurfaceTemperature(JQ));
    model.ProfileOffset(JQ, [&](double mid) {
      ++steps;
      if (filter.Judge(mid) == Verdict::kUnsure) ++unsure;
    });
  }
  EXPECT_LT(unsure, steps / 1000) << unsure << " of " << steps << " steps unsure";
}

// The bisection as it reads without the filter: every step compares the extended profile.
double ExtendedOnlyProfileOffset(const ThermalModel& model, double JQ, std::vector<double>& mids) {
  const double target = model.SurfaceTemperature(JQ);
  double lo = ThermalModel::kBracketLow, hi = ThermalModel::kBracketHigh, mid = 0;
  for (int step = 0; step < ThermalModel::kBisectionSteps; ++step) {
    mid = ToDouble((Extended(lo) + hi) / 2);
    mids.push_back(mid);
    (model.AirTemperature(0, mid) >= target ? lo : hi) = mid;
  }
  return mid;
}

// Over whole bisections, faults included: the same midpoints, the same offset, the same failure
// after the same steps.
TEST(FloorProfileFilter, BisectionVisitsTheMidpointsOfTheExtendedComparisons) {
  std::mt19937_64 random(31);
  std::uniform_real_distribution<double> flux(0, 1000);
  for (const ParameterCase& c : kParameterCases) {
    SCOPED_TRACE(c.what);
    ModelParameters p = ParametersOf(c);
    const ThermalModel model(p);
    for (int i = 0; i < 300; ++i) {
      // Flux 0 puts the target at T0, which the profile only nears at the top of the bracket.
      const double JQ = i == 0 ? 0.0 : flux(random);
      std::vector<double> expected, visited;
      std::optional<double> expectedOffset, offset;
      const char* expectedFailure = nullptr;
      const char* failure = nullptr;
      try {
        expectedOffset = ExtendedOnlyProfileOffset(model, JQ, expected);
      } catch (const Failure& f) {
        expectedFailure = typeid(f).name();
      }
      try {
        offset = model.ProfileOffset(JQ, [&](double mid) { visited.push_back(mid); });
      } catch (const Failure& f) {
        failure = typeid(f).name();
      }
      ASSERT_EQ(visited, expected) << "JQ = " << JQ;
      ASSERT_EQ(offset, expectedOffset) << "JQ = " << JQ;
      ASSERT_EQ(failure == nullptr, expectedFailure == nullptr) << "JQ = " << JQ;
      if (failure != nullptr) {
        EXPECT_STREQ(failure, expectedFailure);
      }
    }
  }
}

}  // namespace
