// SPDX-License-Identifier: GPL-3.0-or-later
// The fit of a build without GSL: there is none, and each attempt says why.
#include "study/fit.h"

namespace caldeor {

bool FitAvailable() { return false; }

FitResult FitMeasurements(const MeasurementSet&, const ModelParameters&,
                          const std::vector<FreeParameter>&, const FitOptions&,
                          const FitProgress&) {
  throw FitInputError("this build has no fit: it needs GSL");
}

}  // namespace caldeor
