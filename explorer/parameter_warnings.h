// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

#include "model/parameters.h"

// Plain sentences for a parameter set that makes nonsense at the flux JQ (W/m^2): a negative
// amplitude or decay height, Pmin above Pmax, and a profile offset stuck at an end of its
// bracket because the profile cannot reach Ts. Empty for the defaults at any flux.
//
// The bisection always ends at a bracket end's midpoint when no height in the bracket matches.
// At the lower end every midpoint was colder than Ts: the profile never gets that warm. At the
// upper end every midpoint was at least as warm as Ts; that is the normal case when the profile
// at the end equals Ts (at flux 0, Ts = T0 is the profile's asymptote), and nonsense only when
// the profile there is still warmer than Ts, so it never comes down to it.
QStringList ParameterWarnings(const ModelParameters& parameters, double JQ, const QLocale& locale);
