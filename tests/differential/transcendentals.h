// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Where the differential program's extended exp, cos, asin and log come from. The program is
// linked with --wrap for expl, cosl, asinl and logl, so the core's own calls land here while the
// core itself stays exactly as the product builds it.
//   "libm"         the C library's functions (the default: the product's own results);
//   "mpfr"         correctly rounded by MPFR at 64 bits over the x87 exponent range;
//   "record=FILE"  the C library's functions, each argument and result written to FILE;
//   "replay=FILE"  the results FILE recorded (on another platform), the C library's otherwise.
// Returns an empty string when the mode is accepted, else the reason it is not.
std::string SelectTranscendentals(const std::string& mode);
