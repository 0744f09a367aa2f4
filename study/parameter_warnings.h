// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "model/parameters.h"

namespace caldeor {

// What makes a parameter set nonsense at the flux JQ (W/m^2): a negative amplitude or decay
// height, Pmin above Pmax, and a profile offset stuck at an end of its bracket because the
// profile cannot reach Ts. None for the defaults at any flux.
//   ParameterWarnings(defaults with hAb = -1, 500) -> {{NegativeAmplitude, "hAb", -1}}
//
// A zero amplitude is no warning: it switches its term off and leaves a warm layer. Nor is a
// zero decay height, which is not negative and makes the model fail, which says so itself.
//
// The bisection always ends at a bracket end's midpoint when no height in the bracket matches.
// At the lower end every midpoint was colder than Ts: the profile never gets that warm. At the
// upper end every midpoint was at least as warm as Ts; that is the normal case when the profile
// at the end equals Ts (at flux 0, Ts = T0 is the profile's asymptote), and nonsense only when
// the profile there is still warmer than Ts, so it never comes down to it.
struct ParameterWarning {
  enum class Kind {
    NegativeAmplitude,    // name, value
    NegativeDecayHeight,  // name, value
    PminAbovePmax,        // value = Pmin, Pmax
    NeverWarmsToTs,       // JQ, Ts: the offset ends at the bottom of its bracket
    NeverCoolsToTs,       // JQ, Ts: the offset ends at the top of its bracket
  };
  Kind kind;
  std::string_view name;  // the parameter's symbol, for a sign
  double value = 0;
  double Pmax = 0;  // atm
  double JQ = 0;    // W/m^2
  double Ts = 0;    // K
};

std::vector<ParameterWarning> ParameterWarnings(const ModelParameters& parameters, double JQ);

// The ends of the offset's bracket that the warnings name, in m.
inline constexpr double kOffsetBracketBottom = -5;
inline constexpr double kOffsetBracketTop = 10;

}  // namespace caldeor
