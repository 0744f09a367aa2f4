// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-core's fit of a measurement file, and the calibration's helpers for the air and the
// floor.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "module_values.h"
#include "study/calibration.h"
#include "study/calibration_presets.h"
#include "study/celsius.h"
#include "study/failure.h"
#include "study/fit.h"
#include "study/free_parameters.h"
#include "study/measurements.h"
#include "study/parameter_names.h"
#include "study/plate_heat_transfer.h"
#include "study/wall_distance.h"
#include "study/window_commands.h"

namespace caldeor::web {

using emscripten::val;

namespace {

val OptionalNumber(const std::optional<double>& x) { return x ? val(*x) : val::null(); }

// The fit of a measurement file's text, as caldeor-cli fit gives it: the file's missing inputs
// take the set's (inputs: {flux, height, pressure, angle} texts), a missing wall column the wall
// (a text, "" for none); free is --free's list ("alpha,a"). The result has the fields of
// caldeor-cli fit --format json, as numbers: {status, reason, iterations, chi2,
// degrees_of_freedom, errors_scaled, undetermined, parameters: [{name, start, value, error,
// unit}], correlation, residuals: [{line, flux, height, pressure, angle (the inputs as a Run
// stores them), quantity, measured, sigma, model, residual}], set}; or
// {failure: {message, line}} for a file, a list or a start the fit refuses.
val Fit(const std::string& text, const val& parameters, const val& inputs, const std::string& free,
        int maxIterations) {
  if (!FitAvailable()) return Failed("this build has no fit: it needs GSL", 0);
  std::vector<FreeParameter> freeParameters;
  try {
    freeParameters = ParseFreeParameters(free);
  } catch (const std::invalid_argument& error) {
    return Failed("the free parameters '" + free + "': " + error.what(), 0);
  }
  MeasurementDefaults defaults;
  defaults.inputs = {inputs["flux"].as<std::string>(), inputs["height"].as<std::string>(),
                     inputs["pressure"].as<std::string>(), inputs["angle"].as<std::string>()};
  const std::string wallText = inputs["wall"].as<std::string>();
  FitResult result;
  try {
    if (!wallText.empty()) defaults.wall = ReadWallDistance(wallText);
    const ModelParameters start = ToParameters(parameters);
    const MeasurementSet measurements = ReadMeasurements(text, defaults, start);
    FitOptions options;
    options.maxIterations = maxIterations;
    result = FitMeasurements(measurements, start, freeParameters, options);
  } catch (const MeasurementError& error) {
    return Failed(error.what(), error.Line());
  } catch (const std::exception& error) {
    return Failed(FailureMessage(error), 0);
  }
  const bool shown = result.status == FitStatus::Converged;
  val report = val::object();
  report.set("status", std::string(FitStatusWord(result.status)));
  report.set("reason", result.reason);
  report.set("iterations", result.iterations);
  report.set("chi2", result.chi2);
  report.set("degrees_of_freedom", result.degreesOfFreedom);
  report.set("errors_scaled", result.errorsScaled);
  val undetermined = val::array();
  for (size_t i = 0; i < result.undetermined.size(); ++i) {
    undetermined.set(i, result.undetermined[i]);
  }
  report.set("undetermined", undetermined);
  val fitted = val::array();
  for (size_t i = 0; i < result.parameters.size(); ++i) {
    const FittedParameter& p = result.parameters[i];
    val entry = val::object();
    entry.set("name", p.name);
    entry.set("start", p.start);
    entry.set("value", shown ? val(p.value) : val::null());
    entry.set("error", OptionalNumber(p.error));
    const CalibrationEntry* parameter = FindParameter(p.name);
    entry.set("unit", std::string(parameter ? parameter->unit : ""));
    fitted.set(i, entry);
  }
  report.set("parameters", fitted);
  if (result.correlation.empty()) {
    report.set("correlation", val::null());
  } else {
    val rows = val::array();
    for (size_t i = 0; i < result.correlation.size(); ++i)
      rows.set(i, Doubles(result.correlation[i]));
    report.set("correlation", rows);
  }
  val residuals = val::array();
  for (size_t i = 0; i < result.residuals.size(); ++i) {
    const FitResidual& r = result.residuals[i];
    val entry = val::object();
    entry.set("line", r.line);
    entry.set("flux", r.inputs[0]);
    entry.set("height", r.inputs[1]);
    entry.set("pressure", r.inputs[2]);
    entry.set("angle", r.inputs[3]);
    entry.set("quantity", std::string(ColumnOf(r.quantity)));
    entry.set("measured", r.measured);
    entry.set("sigma", r.sigma);
    entry.set("model", OptionalNumber(r.model));
    entry.set("residual", OptionalNumber(r.residual));
    residuals.set(i, entry);
  }
  report.set("residuals", residuals);
  report.set("set", shown ? FromParameters(result.fitted) : val::null());
  return report;
}

// The calibration's helpers, as caldeor-cli calibrate computes them. The air: {wavelength (nm),
// temperature (deg C), pressure (Pa), humidity (0 ... 1), co2 (umol/mol), and instead of the
// humidity a dewPoint or a frostPoint (deg C) as caldeor-cli calibrate's --dew-point and
// --frost-point} and "ciddor" or
// "edlen": {a, refractivity, source}, with b = 0 beside a. The floor: {length, width (m),
// emissivity, temperature (deg C), pressure (Pa), flux (W/m^2)}: {T0, alpha, Ts, h, radiated,
// Ra, L, source}. Or {failure: {message}} for conditions outside the equations' range.
val CalibrateAir(const val& conditions, const std::string& equation) {
  AirConditions air;
  air.wavelength = conditions["wavelength"].as<double>();
  air.temperature = conditions["temperature"].as<double>();
  air.pressure = conditions["pressure"].as<double>();
  air.humidity = conditions["humidity"].as<double>();
  air.co2 = conditions["co2"].as<double>();
  if (conditions["dewPoint"].isNumber()) air.dewPoint = conditions["dewPoint"].as<double>();
  if (conditions["frostPoint"].isNumber()) air.frostPoint = conditions["frostPoint"].as<double>();
  try {
    const RefractivityCalibration r =
        CalibrateRefractivity(air, equation == "edlen" ? RefractivityEquation::ModifiedEdlen
                                                       : RefractivityEquation::Ciddor);
    val result = val::object();
    result.set("a", r.a);
    result.set("refractivity", r.refractivity);
    result.set("source", r.source);
    return result;
  } catch (const std::exception& error) {
    return Failed(error.what(), 0);
  }
}

val CalibrateFloor(const val& conditions) {
  FloorHeating floor;
  floor.length = conditions["length"].as<double>();
  floor.width = conditions["width"].as<double>();
  floor.emissivity = conditions["emissivity"].as<double>();
  floor.airTemperature = KelvinFromCelsius(conditions["temperature"].as<double>());
  floor.pressure = conditions["pressure"].as<double>();
  floor.flux = conditions["flux"].as<double>();
  try {
    const HeatTransferCalibration r = CalibrateHeatTransfer(floor);
    val result = val::object();
    result.set("T0", floor.airTemperature);
    result.set("alpha", r.alpha);
    result.set("Ts", r.Ts);
    result.set("h", r.convective);
    result.set("radiated", r.radiatedFlux);
    result.set("Ra", r.Ra);
    result.set("L", r.L);
    result.set("source", HeatTransferSource(floor, r));
    return result;
  } catch (const std::exception& error) {
    return Failed(error.what(), 0);
  }
}

// Whether a dropped file is measurements (its header names a measured quantity) or a set.
bool NamesMeasured(const std::string& text) { return NamesMeasuredColumn(text); }

}  // namespace

EMSCRIPTEN_BINDINGS(caldeor_core_fit) {
  emscripten::function("fit", &Fit);
  emscripten::function("calibrateAir", &CalibrateAir);
  emscripten::function("calibrateFloor", &CalibrateFloor);
  emscripten::function("fitAvailable", &FitAvailable);
  emscripten::function("namesMeasuredColumn", &NamesMeasured);
}

}  // namespace caldeor::web
