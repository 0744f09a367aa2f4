// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/readouts.h"

#include <QCoreApplication>

#include "explorer/screen_numbers.h"
#include "study/celsius.h"

namespace caldeor::explorer {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

QString Tr(const char* text) { return QCoreApplication::translate("Readouts", text); }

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
  return Tr(QT_TRANSLATE_NOOP("Readouts", "%1 mrad = %2°"))
      .arg(ShortNumber(angle * 1000.0, locale),
           ShortNumber(static_cast<double>(angle * 180.0L / kPi), locale));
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
  auto temperature = [&](const char* key, const QString& caption, double T) {
    return celsius ? Readout{key, caption, FullCelsius(T, locale), ShortKelvin(T, locale)}
                   : Readout{key, caption, Kelvin(T, locale), Celsius(T, locale)};
  };
  QList<Readout> readouts;
  readouts << temperature("ts", "Ts", c.Ts);
  readouts << temperature("th", Tr(QT_TRANSLATE_NOOP("Readouts", "Air at the beam (Th)")), c.Th);
  readouts << Readout{"nh", "nh", FullNumber(c.nh, locale), {}};
  readouts << Readout{"ns", "ns", FullNumber(c.ns, locale), {}};
  readouts << Readout{
      "outcome", Tr(QT_TRANSLATE_NOOP("Readouts", "Outcome")), OutcomeText(study.outcome), {}};
  readouts << Readout{
      "critical_grid_angle", Tr(QT_TRANSLATE_NOOP("Readouts", "Critical grid angle")),
      c.criticalGridAngle ? Radians(*c.criticalGridAngle, locale)
                          : Tr(QT_TRANSLATE_NOOP("Readouts", "none")),
      c.criticalGridAngle ? OtherAngleUnits(*c.criticalGridAngle, locale) : QString()};
  readouts << Readout{"critical_angle", Tr(QT_TRANSLATE_NOOP("Readouts", "Critical angle θc")),
                      Radians(c.criticalAngle, locale), OtherAngleUnits(c.criticalAngle, locale)};
  readouts << Readout{"margin", Tr(QT_TRANSLATE_NOOP("Readouts", "Margin (angle − θc)")),
                      Radians(study.margin, locale), OtherAngleUnits(study.margin, locale)};
  readouts << Readout{"turning_height", Tr(QT_TRANSLATE_NOOP("Readouts", "Turning height")),
                      Metres(study.turningHeight, locale),
                      Millimetres(study.turningHeight, locale)};
  readouts << Readout{"turning_distance",
                      Tr(QT_TRANSLATE_NOOP("Readouts", "Distance to the turning point")),
                      Metres(study.turningDistance, locale),
                      {}};
  readouts << Readout{"floor_distance",
                      Tr(QT_TRANSLATE_NOOP("Readouts", "Distance to the floor")),
                      Metres(study.floorDistance, locale),
                      {}};
  QString wall = Tr(QT_TRANSLATE_NOOP("Readouts", "no wall set"));
  QString wallExtra;
  if (study.wall) {
    if (study.wall->reachesFloorFirst) {
      wall = Tr(QT_TRANSLATE_NOOP("Readouts", "reaches the floor first"));
    } else {
      wall = FullNumber(study.wall->height, locale) + " m";
      wallExtra = ShortNumber(study.wall->height * 1000.0, locale) + " mm";
    }
  }
  readouts << Readout{"wall_height", Tr(QT_TRANSLATE_NOOP("Readouts", "At the wall")), wall,
                      wallExtra};
  return readouts;
}

QString OutcomeText(BeamOutcome outcome) {
  // The sentences of the Caldeor window, which English keeps as they are.
  return outcome == BeamOutcome::Wall
             ? Tr(QT_TRANSLATE_NOOP("Readouts", "Light Beam hits the wall"))
             : Tr(QT_TRANSLATE_NOOP("Readouts", "Light Beam hits the Floor"));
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

}  // namespace caldeor::explorer
