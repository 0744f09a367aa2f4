// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/screen_numbers.h"

#include "commands/number_text.h"

std::string DecimalSeparator(const QLocale& locale) { return locale.decimalPoint().toStdString(); }

QString FullNumber(Extended x, const QLocale& locale) {
  return QString::fromStdString(FormatNumber(x, DecimalSeparator(locale)));
}

QString ShortNumber(double x, const QLocale& locale) {
  QLocale plain = locale;
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  return plain.toString(x, 'g', 6);
}
