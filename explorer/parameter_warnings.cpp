// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/parameter_warnings.h"

#include <exception>

#include "explorer/screen_numbers.h"
#include "model/thermal.h"

namespace {

// The first and the last midpoint the bisection can return: one step of 15 m / 2^31 inside
// either end of the bracket (both exact doubles).
constexpr double kEndStep =
    (ThermalModel::kBracketHigh - ThermalModel::kBracketLow) / 2147483648.0;  // 2^31
constexpr double kLowestOffset = ThermalModel::kBracketLow + kEndStep;
constexpr double kHighestOffset = ThermalModel::kBracketHigh - kEndStep;

void AddOffsetWarning(const ModelParameters& parameters, double JQ, const QLocale& locale,
                      QStringList& warnings) {
  const ThermalModel thermal(parameters);
  const double z0 = thermal.ProfileOffset(JQ);
  const double Ts = thermal.SurfaceTemperature(JQ);
  const QString where = QStringLiteral("At %1 W/m², Ts = %2 K: ")
                            .arg(ShortNumber(JQ, locale), ShortNumber(Ts, locale));
  if (z0 == kLowestOffset) {
    warnings << where + QStringLiteral(
                            "the air profile never gets as warm as Ts, so its offset ends at "
                            "the bottom of its range (-5 m) and the temperatures are meaningless.");
  } else if (z0 == kHighestOffset && thermal.AirTemperature(0, z0) > Ts) {
    warnings << where + QStringLiteral(
                            "the air profile never cools down to Ts, so its offset ends at the "
                            "top of its range (10 m) and the temperatures are meaningless.");
  }
}

}  // namespace

QStringList ParameterWarnings(const ModelParameters& parameters, double JQ, const QLocale& locale) {
  QStringList warnings;
  const struct {
    double value;
    const char* name;
    const char* what;
  } signs[] = {{parameters.hAa, "hAa", "amplitude"},
               {parameters.hAb, "hAb", "amplitude"},
               {parameters.hDa, "hDa", "decay height"},
               {parameters.hDb, "hDb", "decay height"}};
  for (const auto& sign : signs) {
    if (sign.value < 0) {
      warnings << QStringLiteral("%1 = %2 is a negative %3: the air profile is not a warm layer.")
                      .arg(QLatin1String(sign.name), ShortNumber(sign.value, locale),
                           QLatin1String(sign.what));
    }
  }
  if (parameters.Pmin > parameters.Pmax) {
    warnings << QStringLiteral("Pmin = %1 atm is above Pmax = %2 atm: every pressure becomes Pmax.")
                    .arg(ShortNumber(parameters.Pmin, locale),
                         ShortNumber(parameters.Pmax, locale));
  }
  try {
    AddOffsetWarning(parameters, JQ, locale, warnings);
  } catch (const std::exception&) {
    // A set that makes the model fail says so through the failure itself.
  }
  return warnings;
}
