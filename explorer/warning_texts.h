// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>
#include <vector>

#include "study/parameter_warnings.h"

namespace caldeor::explorer {

// The study's parameter warnings as plain sentences, with the locale's numbers:
//   {NegativeAmplitude, "hAa", -1} -> "hAa = -1 is a negative amplitude: the air profile is not
//   a warm layer."
QStringList WarningTexts(const std::vector<ParameterWarning>& warnings, const QLocale& locale);

}  // namespace caldeor::explorer
