// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/screen_numbers.h"

#include "study/number_texts.h"

namespace caldeor::explorer {

std::string DecimalSeparator(const QLocale& locale) { return locale.decimalPoint().toStdString(); }

QString FullNumber(double x, const QLocale& locale) {
  return QString::fromStdString(NumberText(x, DecimalSeparator(locale)));
}

QString ShortNumber(double x, const QLocale& locale) {
  QLocale plain = locale;
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  QString text = plain.toString(x, 'g', 6);
  // The exponent as the program's number text writes it, so one row never mixes two styles:
  // "8.10286e-06" -> "8.10286E-6", "1e+20" -> "1E20".
  const qsizetype e = text.indexOf(plain.exponential(), 0, Qt::CaseInsensitive);
  if (e < 0) return text;
  const QString exponent = text.mid(e + 1);
  bool ok = false;
  const int power = exponent.toInt(&ok);
  if (!ok) return text;
  return text.left(e) + 'E' + QString::number(power);
}

}  // namespace caldeor::explorer
