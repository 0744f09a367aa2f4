// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/parameter_warnings.h"

#include <exception>

#include "model/thermal.h"

namespace caldeor {

namespace {

// The first and the last midpoint the bisection can return: one step of 15 m / 2^31 inside
// either end of the bracket (both exact doubles).
constexpr double kEndStep =
    (ThermalModel::kBracketHigh - ThermalModel::kBracketLow) / 2147483648.0;  // 2^31
constexpr double kLowestOffset = ThermalModel::kBracketLow + kEndStep;
constexpr double kHighestOffset = ThermalModel::kBracketHigh - kEndStep;
static_assert(ThermalModel::kBracketLow == kOffsetBracketBottom);
static_assert(ThermalModel::kBracketHigh == kOffsetBracketTop);

void AddOffsetWarning(const ModelParameters& parameters, double JQ,
                      std::vector<ParameterWarning>& warnings) {
  const ThermalModel thermal(parameters);
  const double z0 = thermal.ProfileOffset(JQ);
  const double Ts = thermal.SurfaceTemperature(JQ);
  if (z0 == kLowestOffset) {
    warnings.push_back({ParameterWarning::Kind::NeverWarmsToTs, {}, 0, 0, JQ, Ts});
  } else if (z0 == kHighestOffset && thermal.AirTemperature(0, z0) > Ts) {
    warnings.push_back({ParameterWarning::Kind::NeverCoolsToTs, {}, 0, 0, JQ, Ts});
  }
}

}  // namespace

std::vector<ParameterWarning> ParameterWarnings(const ModelParameters& parameters, double JQ) {
  using Kind = ParameterWarning::Kind;
  std::vector<ParameterWarning> warnings;
  const struct {
    double value;
    std::string_view name;
    Kind kind;
  } signs[] = {{parameters.hAa, "hAa", Kind::NegativeAmplitude},
               {parameters.hAb, "hAb", Kind::NegativeAmplitude},
               {parameters.hDa, "hDa", Kind::NegativeDecayHeight},
               {parameters.hDb, "hDb", Kind::NegativeDecayHeight}};
  for (const auto& sign : signs) {
    if (sign.value < 0) warnings.push_back({sign.kind, sign.name, sign.value});
  }
  if (parameters.Pmin > parameters.Pmax) {
    warnings.push_back({Kind::PminAbovePmax, {}, parameters.Pmin, parameters.Pmax});
  }
  try {
    AddOffsetWarning(parameters, JQ, warnings);
  } catch (const std::exception&) {
    // A set that makes the model fail says so through the failure itself.
  }
  return warnings;
}

}  // namespace caldeor
