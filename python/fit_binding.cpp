// SPDX-License-Identifier: GPL-3.0-or-later
#include "python/fit_binding.h"

#include <pybind11/stl.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "study/failure.h"
#include "study/fit.h"
#include "study/measurements.h"
#include "study/parameter_file.h"
#include "study/shown_text.h"
#include "study/wall_distance.h"

namespace caldeor::python {

namespace py = pybind11;

namespace {

// The fit of caldeor-cli fit: the measurements' text, the free parameters' names, the start
// set (its inputs are the defaults of the measurements' missing columns, as --params gives
// them), a wall distance. Returns the report as a dict for the package to dress.
py::dict Fit(const std::string& measured, const std::string& source, const std::string& freeNames,
             const ParameterFile& start, const py::object& wall, int maxIterations,
             const py::object& progress) {
  std::vector<FreeParameter> free;
  try {
    free = ParseFreeParameters(freeNames);
  } catch (const std::invalid_argument& error) {
    throw py::value_error("free '" + freeNames + "': " + error.what());
  }
  if (maxIterations < 1) throw py::value_error("max_iterations must be at least 1");
  MeasurementDefaults defaults;
  try {
    defaults = DefaultsOf(start);
    if (!wall.is_none()) defaults.wall = AcceptWallDistance(wall.cast<double>());
  } catch (const Failure& failure) {
    throw py::value_error("wall: " + failure.Message());
  }

  MeasurementSet measurements;
  try {
    measurements = ReadMeasurements(measured, defaults, start.parameters);
  } catch (const MeasurementError& error) {
    // looked up when raised: a type kept in a static would outlive the interpreter
    const py::object errorType = py::module_::import("caldeor._caldeor").attr("MeasurementError");
    py::object exception = errorType(ShownText(source) + ": " + error.what());
    exception.attr("line") = error.Line();
    PyErr_SetObject(errorType.ptr(), exception.ptr());
    throw py::error_already_set();
  }

  FitOptions options;
  options.maxIterations = maxIterations;
  bool interrupted = false;
  // An exception of progress ends the fit and is raised once it has cleaned up.
  std::optional<py::error_already_set> progressError;
  const FitProgress ask = [&](int iteration, double chi2) {
    const py::gil_scoped_acquire acquired;
    if (PyErr_CheckSignals() != 0) {
      interrupted = true;
      return false;
    }
    if (progress.is_none()) return true;
    try {
      return py::bool_(progress(iteration, chi2)).cast<bool>();
    } catch (py::error_already_set& error) {
      progressError = std::move(error);
      return false;
    }
  };
  FitResult result;
  try {
    const py::gil_scoped_release released;
    result = FitMeasurements(measurements, start.parameters, free, options, ask);
  } catch (const FitInputError& error) {
    throw py::value_error(ShownText(source + ": " + error.what()));
  }
  if (progressError) throw std::move(*progressError);
  if (interrupted) throw py::error_already_set();

  py::dict report;
  report["status"] = result.status;
  report["reason"] = result.reason;
  report["undetermined"] = result.undetermined;
  py::list parameters;
  for (const FittedParameter& p : result.parameters) {
    parameters.append(py::make_tuple(p.name, p.start, p.value, p.error));
  }
  report["parameters"] = parameters;
  report["correlation"] = result.correlation;
  ParameterFile fitted = start;
  fitted.parameters = result.fitted;
  report["fitted"] = fitted;
  report["chi2"] = result.chi2;
  report["degrees_of_freedom"] = result.degreesOfFreedom;
  report["errors_scaled"] = result.errorsScaled;
  report["iterations"] = result.iterations;
  py::list residuals;
  for (const FitResidual& r : result.residuals) {
    residuals.append(py::make_tuple(r.line, std::string(ColumnOf(r.quantity)), r.measured, r.sigma,
                                    r.model, r.residual, r.inputs[0], r.inputs[1], r.inputs[2],
                                    r.inputs[3]));
  }
  report["residuals"] = residuals;
  return report;
}

}  // namespace

void BindFit(py::module_& m) {
  py::enum_<FitStatus>(m, "FitStatus", "How a fit ended.")
      .value("CONVERGED", FitStatus::Converged, "the fit ended at a minimum")
      .value("NOT_CONVERGED", FitStatus::NotConverged, "it stopped before one (reason says why)")
      .value("UNDETERMINED", FitStatus::Undetermined,
             "the measurements do not determine every free parameter")
      .value("CANCELLED", FitStatus::Cancelled, "progress answered False");
  m.attr("MeasurementError") = py::reinterpret_steal<py::object>(PyErr_NewExceptionWithDoc(
      "caldeor.MeasurementError",
      "A measurement file the fit cannot use; line is the line that is refused.", PyExc_ValueError,
      nullptr));
  m.def("_fit", &Fit);
}

}  // namespace caldeor::python
