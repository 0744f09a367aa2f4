// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <string>

namespace caldeor::explorer {

// Numbers on screen, with the locale's decimal separator and never a group separator.
// FullNumber(0.00001, German) -> "1E-5", the program's number text with 15 digits;
// ShortNumber(0.1145915590261646, German) -> "0,114592", six significant digits, and an exponent
// written as FullNumber writes it: ShortNumber(-8.10286e-06, C) -> "-8.10286E-6".
QString FullNumber(double x, const QLocale& locale);
QString ShortNumber(double x, const QLocale& locale);

// The separator the program's number text uses for this locale: "," for German, "." for C.
std::string DecimalSeparator(const QLocale& locale);

}  // namespace caldeor::explorer
