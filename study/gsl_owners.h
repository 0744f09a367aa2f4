// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gsl/gsl_matrix.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <memory>

namespace caldeor {

// GSL's objects owned by unique_ptr, each given back by its own free function:
//   GslVector x(gsl_vector_alloc(3));  // gsl_vector_free(x) when it goes
struct GslFree {
  void operator()(gsl_vector* v) const { gsl_vector_free(v); }
  void operator()(gsl_matrix* m) const { gsl_matrix_free(m); }
  void operator()(gsl_multifit_nlinear_workspace* w) const { gsl_multifit_nlinear_free(w); }
};
using GslVector = std::unique_ptr<gsl_vector, GslFree>;
using GslMatrix = std::unique_ptr<gsl_matrix, GslFree>;
using GslNonlinearWorkspace = std::unique_ptr<gsl_multifit_nlinear_workspace, GslFree>;

}  // namespace caldeor
