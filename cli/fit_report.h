// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "study/fit.h"

namespace caldeor::cli {

// The report of a fit: its status and reason, chi^2 and the degrees of freedom, each free
// parameter with its start, fitted value and standard error, their correlations, what the
// measurements leave undetermined, a residual for each measured value, and the fitted set.
//   FitReportText(result) -> "Fit of alpha, a to 50 measured values\n  converged: ...".
std::string FitReportText(const FitResult& result, const std::string& source);

// The same as one JSON object, null where a value cannot be given.
std::string FitReportJson(const FitResult& result, const std::string& source);

}  // namespace caldeor::cli
