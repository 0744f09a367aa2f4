// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/readouts.h"

#include "explorer/screen_numbers.h"
#include "study/celsius.h"

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

QString Kelvin(double T, const QLocale& locale) { return FullNumber(T, locale) + " K"; }
QString Celsius(double T, const QLocale& locale) {
  return ShortNumber(CelsiusFromKelvin(T), locale) + " °C";
}
QString FullCelsius(double T, const QLocale& locale) {
  return FullNumber(CelsiusFromKelvin(T), locale) + " °C";
}
QString ShortKelvin(double T, const QLocale& locale) { return ShortNumber(T, locale) + " K"; }
QString Radians(double angle, const QLocale& locale) { return FullNumber(angle, locale) + " rad"; }
// Milliradians and degrees beside an angle.
QString OtherAngleUnits(double angle, const QLocale& locale) {
  return ShortNumber(angle * 1000.0, locale) +
         " mrad = " + ShortNumber(static_cast<double>(angle * 180.0L / kPi), locale) + "°";
}
QString Metres(const std::optional<double>& x, const QLocale& locale) {
  return x ? FullNumber(*x, locale) + " m" : kNotApplicable;
}
QString Millimetres(const std::optional<double>& x, const QLocale& locale) {
  return x ? ShortNumber(*x * 1000.0, locale) + " mm" : QString();
}

}  // namespace

QList<Readout> StudyReadouts(const BeamStudy& study, const QLocale& locale,
                             TemperatureUnit temperatures) {
  const BeamConditions& c = study.conditions;
  const bool celsius = temperatures == TemperatureUnit::Celsius;
  auto temperature = [&](const char* key, const char* caption, double T) {
    return celsius ? Readout{key, caption, FullCelsius(T, locale), ShortKelvin(T, locale)}
                   : Readout{key, caption, Kelvin(T, locale), Celsius(T, locale)};
  };
  QList<Readout> readouts;
  readouts << temperature("ts", "Ts", c.Ts);
  readouts << temperature("th", "Air at the beam (Th)", c.Th);
  readouts << Readout{"nh", "nh", FullNumber(c.nh, locale), {}};
  readouts << Readout{"ns", "ns", FullNumber(c.ns, locale), {}};
  readouts << Readout{
      "outcome", "Outcome", QString::fromStdString(OutcomeSentence(study.outcome)), {}};
  readouts << Readout{
      "critical_grid_angle", "Critical grid angle",
      c.criticalGridAngle ? Radians(*c.criticalGridAngle, locale) : "none",
      c.criticalGridAngle ? OtherAngleUnits(*c.criticalGridAngle, locale) : QString()};
  readouts << Readout{"critical_angle", "Critical angle θc", Radians(c.criticalAngle, locale),
                      OtherAngleUnits(c.criticalAngle, locale)};
  readouts << Readout{"margin", "Margin (angle − θc)", Radians(study.margin, locale),
                      OtherAngleUnits(study.margin, locale)};
  readouts << Readout{"turning_height", "Turning height", Metres(study.turningHeight, locale),
                      Millimetres(study.turningHeight, locale)};
  readouts << Readout{"turning_distance",
                      "Distance to the turning point",
                      Metres(study.turningDistance, locale),
                      {}};
  readouts << Readout{
      "floor_distance", "Distance to the floor", Metres(study.floorDistance, locale), {}};
  QString wall = "no wall set";
  QString wallExtra;
  if (study.wall) {
    if (study.wall->reachesFloorFirst) {
      wall = "reaches the floor first";
    } else {
      wall = FullNumber(study.wall->height, locale) + " m";
      wallExtra = ShortNumber(study.wall->height * 1000.0, locale) + " mm";
    }
  }
  readouts << Readout{"wall_height", "At the wall", wall, wallExtra};
  return readouts;
}

QString ReadoutsText(const QList<Readout>& readouts) {
  QString text;
  for (const Readout& readout : readouts) {
    text += readout.caption + '\t' + readout.value;
    if (!readout.extra.isEmpty()) text += '\t' + readout.extra;
    text += '\n';
  }
  return text;
}
