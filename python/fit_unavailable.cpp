// SPDX-License-Identifier: GPL-3.0-or-later
// A build without GSL has no fit: the module then has no caldeor.fit.
#include "python/fit_binding.h"

namespace caldeor::python {

void BindFit(pybind11::module_&) {}

}  // namespace caldeor::python
