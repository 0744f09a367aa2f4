// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include "study/beam_study.h"

namespace caldeor::explorer {

// One line of the readouts: its caption, the value in its main unit with the program's number
// text (15 digits, the locale's separator), and the same value in other units, shorter.
//   Ts at 500 W/m^2 -> {"ts", "Ts", "500.630172081455 K", "227.480172 °C"}
// A value that does not apply to the case reads "–".
struct Readout {
  QString key;      // names the label: "readout_" + key
  QString caption;  // also the label's accessible name
  QString value;
  QString extra;
};

// Temperatures in kelvin with °C beside them, or the other way round.
enum class TemperatureUnit { Kelvin, Celsius };

QList<Readout> StudyReadouts(const BeamStudy& study, const QLocale& locale,
                             TemperatureUnit temperatures = TemperatureUnit::Kelvin);

// The readouts as tab-separated lines, caption, value and the other units, for the clipboard.
QString ReadoutsText(const QList<Readout>& readouts);

// The outcome's sentence in the language installed: "Light Beam hits the wall" in English.
QString OutcomeText(BeamOutcome outcome);

inline const QString kNotApplicable = QStringLiteral("–");

}  // namespace caldeor::explorer
