// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pybind11/pybind11.h>

namespace caldeor::python {

// Adds the fit (caldeor._caldeor._fit and FitStatus) to the module, where the build has one.
void BindFit(pybind11::module_& m);

}  // namespace caldeor::python
