// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/warning_texts.h"

#include <QCoreApplication>

#include "explorer/screen_numbers.h"

namespace caldeor::explorer {

QStringList WarningTexts(const std::vector<ParameterWarning>& warnings, const QLocale& locale) {
  using Kind = ParameterWarning::Kind;
  QStringList texts;
  for (const ParameterWarning& w : warnings) {
    const QString name = QString::fromLatin1(w.name.data(), static_cast<qsizetype>(w.name.size()));

    switch (w.kind) {
      case Kind::NegativeAmplitude:
      case Kind::NegativeDecayHeight:
        texts << (w.kind == Kind::NegativeAmplitude
                      ? QCoreApplication::translate(
                            "WarningTexts",
                            "%1 = %2 is a negative amplitude: the air profile is not a warm layer.")
                      : QCoreApplication::translate(
                            "WarningTexts",
                            "%1 = %2 is a negative decay height: the air profile is not a warm "
                            "layer."))
                     .arg(name, ShortNumber(w.value, locale));
        break;
      case Kind::PminAbovePmax:
        texts << QCoreApplication::translate(
                     "WarningTexts",
                     "Pmin = %1 atm is above Pmax = %2 atm: every pressure becomes Pmax.")
                     .arg(ShortNumber(w.value, locale), ShortNumber(w.Pmax, locale));
        break;
      case Kind::NeverWarmsToTs:
        texts << QCoreApplication::translate(
                     "WarningTexts",
                     "At %1 W/m², Ts = %2 K: the air profile never gets as warm as Ts, so its "
                     "offset ends at the bottom of its range (%3 m) and the temperatures are "
                     "meaningless.")
                     .arg(ShortNumber(w.JQ, locale), ShortNumber(w.Ts, locale),
                          ShortNumber(kOffsetBracketBottom, locale));
        break;
      case Kind::NeverCoolsToTs:
        texts << QCoreApplication::translate(
                     "WarningTexts",
                     "At %1 W/m², Ts = %2 K: the air profile never cools down to Ts, so its "
                     "offset ends at the top of its range (%3 m) and the temperatures are "
                     "meaningless.")
                     .arg(ShortNumber(w.JQ, locale), ShortNumber(w.Ts, locale),
                          ShortNumber(kOffsetBracketTop, locale));
        break;
    }
  }
  return texts;
}

}  // namespace caldeor::explorer
