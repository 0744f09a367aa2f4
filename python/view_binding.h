// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pybind11/pybind11.h>

namespace caldeor::python {

// Adds the eye's view (caldeor._caldeor._view and _render_view) to the module.
void BindView(pybind11::module_& m);

}  // namespace caldeor::python
