// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fit_command.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "cli/fit_report.h"
#include "cli/input_files.h"
#include "cli/output_file.h"
#include "cli/subcommand_support.h"
#include "cli/usage_error.h"
#include "study/fit.h"
#include "study/measurements.h"
#include "study/parameter_file.h"

namespace caldeor::cli {

namespace {

constexpr int kExitNotConverged = 1;

struct FitOptionsGiven {
  std::string measured;
  std::string free;
  std::optional<std::string> paramsFile;
  std::vector<std::string> params;
  std::optional<std::string> wall;
  std::string format = "text";
  std::optional<std::string> output;
  int maxIterations = FitOptions{}.maxIterations;
};

constexpr const char* kFitFooter = R"(Measurements:
  A CSV whose header names columns of the case table: the inputs flux, height,
  pressure and angle (a missing one takes the --params file's value or the
  start value, as with --input), an optional wall (m), and one or more
  measured quantities: Ts (K), critical_angle (rad), turning_distance,
  floor_distance and wall_height (m; wall_height needs --wall or a wall
  column). sigma_<quantity> gives each value's standard uncertainty; with
  more than one quantity every one needs its sigma. An empty field is a value
  not measured in that row. A bad column or row is refused with its line.

Fit:
  Weighted least squares by Levenberg-Marquardt (GSL), derivatives by central
  differences. Every free parameter but b is fitted through its logarithm, so
  it stays above 0. Without sigmas the standard errors are scaled by
  sqrt(chi^2/dof). A parameter the measurements do not determine (its column
  of the Jacobian is zero, or collinear with others) is named, and no value
  is given for it.

Exit status:
  0 the fit converged; 1 it did not, or not every free parameter is
  determined (the report says why; no set is written); 2 bad input.

Example:
  caldeor-cli fit --measured angles.csv --free alpha,a -o fitted.params
)";

void Declare(CLI::App& app, FitOptionsGiven& options) {
  app.formatter(std::make_shared<CommandHelp>(
      "Fits parameters of the model to measurements: the values of the free parameters that\n"
      "make the study's Ts, critical angles, distances or wall heights closest to the measured\n"
      "ones, with their standard errors.",
      32));
  app.footer(kFitFooter);
  app.add_option("--measured", options.measured,
                 "The measurements, a CSV file (- for standard input)")
      ->type_name("FILE")
      ->required();
  app.add_option("--free", options.free, "The parameters to fit, e.g. alpha,a")
      ->type_name("NAMES")
      ->required();
  app.add_option("--params", options.paramsFile,
                 "The start values and the fixed parameters, a parameter file")
      ->type_name("FILE");
  app.add_option("--param", options.params,
                 "Set start or fixed parameters, e.g. --param a=0.08 b=0; may be repeated")
      ->type_name("NAME=VALUE...");
  app.add_option("--wall", options.wall, "Distance of a wall from the source, m, for wall_height")
      ->type_name("D");
  app.add_option("--format", options.format, "Report format: text or json")
      ->type_name("FORMAT")
      ->check(CLI::IsMember({"text", "json"}));
  app.add_option("-o,--output", options.output,
                 "Write the fitted parameter set here (read by --params and the explorer)")
      ->type_name("SET");
  app.add_option("--max-iterations", options.maxIterations, "Stop after this many iterations")
      ->type_name("N")
      ->check(CLI::Range(1, 100000));
  for (const char* name :
       {"--measured", "--free", "--params", "--wall", "--format", "--output", "--max-iterations"}) {
    app.get_option(name)->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  }
}

int Fit(const FitOptionsGiven& options) {
  std::vector<FreeParameter> free;
  try {
    free = ParseFreeParameters(options.free);
  } catch (const std::invalid_argument& error) {
    throw UsageError(std::string("--free '") + options.free + "': " + error.what());
  }
  ParameterFile start = ReadParameterOptions(options.paramsFile, options.params,
                                             options.measured == "-" ? "--measured" : nullptr);
  // A set's input stands for the rows that lack its column: one value, which the set names.
  for (const char* name : {"flux", "height", "pressure", "angle"}) {
    const auto input = start.inputs.find(name);
    if (input != start.inputs.end() && IsRangeText(input->second)) {
      throw UsageError(*options.paramsFile + ": line " +
                       std::to_string(start.inputLines.at(name)) + ": " + name +
                       " takes a single value with fit");
    }
  }
  // The file's wall keeps the wall's rule: the file's reader checked it.
  MeasurementDefaults defaults = DefaultsOf(start);
  if (options.wall) defaults.wall = ReadWallOption(options.wall, "--wall");

  const std::string source = options.measured == "-" ? "standard input" : options.measured;
  MeasurementSet measurements;
  try {
    measurements = ReadMeasurements(ReadWholeFile(options.measured, kMaxMeasurementFileBytes),
                                    defaults, start.parameters);
  } catch (const MeasurementError& error) {
    throw UsageError(source + ": " + error.what());
  }
  FitOptions fitOptions;
  fitOptions.maxIterations = options.maxIterations;
  FitResult result;
  try {
    result = FitMeasurements(measurements, start.parameters, free, fitOptions);
  } catch (const FitInputError& error) {
    throw UsageError(source + ": " + error.what());
  }
  std::cout << (options.format == "json" ? FitReportJson(result, source)
                                         : FitReportText(result, source));
  if (!std::cout.flush()) throw UsageError("cannot write the output");
  if (result.status != FitStatus::Converged) {
    std::cerr << "caldeor-cli fit: " << result.reason;
    for (const std::string& statement : result.undetermined) std::cerr << "; " << statement;
    std::cerr << (options.output ? "; the set is not written\n" : "\n");
    return kExitNotConverged;
  }
  if (options.output) {
    start.parameters = result.fitted;
    WriteOutputFile(*options.output, WriteParameterFile(start));
  }
  return 0;
}

}  // namespace

Subcommand DeclareFitCommand(CLI::App& app) {
  CLI::App* fit = app.add_subcommand("fit", "Fit parameters of the model to measurements");
  const auto options = std::make_shared<FitOptionsGiven>();
  Declare(*fit, *options);
  return {fit, [options] { return Fit(*options); }};
}

}  // namespace caldeor::cli
