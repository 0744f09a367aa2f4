// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calibrate_command.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/input_files.h"
#include "cli/output_file.h"
#include "cli/subcommand_support.h"
#include "cli/usage_error.h"
#include "study/calibration_presets.h"
#include "study/celsius.h"

namespace caldeor::cli {

namespace {

constexpr int kExitUsage = 2;

struct CalibrateOptions {
  std::optional<std::string> preset;
  bool list = false;
  std::optional<std::string> paramsFile;
  std::vector<std::string> params;
  std::optional<std::string> output;
  std::string format = "set";
  // refractivity
  std::string equation = "ciddor";
  AirConditions air;
  std::optional<double> humidityPercent;
  std::optional<double> dewPoint;
  std::optional<double> frostPoint;
  // heat
  FloorHeating floor;
  double temperature = 20;  // deg C
};

constexpr const char* kCalibrateFooter = R"(Output:
  The parameter set of --params (or the start-up set) with the calibrated
  parameters in place and their source as comments, to -o SET or standard
  output; caldeor-cli --params and the explorer read it. A preset that is a
  scene sets the inputs too. --format json writes the computed values.

Refractivity:
  a = (n - 1) T / P with T in K and P in atm, and b = 0, so the model's
  n - 1 = (a P + b P^2) / T is the equation's value at the given conditions.
  The Ciddor equation (default) or the modified Edlen equation, as the NIST
  Engineering Metrology Toolbox computes them at 450 umol/mol CO2 (for
  another content, Edlen's standard air is scaled by Ciddor's CO2 factor);
  300 ... 1700 nm, -40 ... 100 deg C, 10 000 ... 140 000 Pa, 0 ... 2000
  umol/mol CO2. The water vapour: --humidity (over ice below 0 deg C), or
  --dew-point (over water, 0 deg C up to the air) or --frost-point (over
  ice, -40 ... 0 deg C); air whose vapour mole fraction lies above 0.2 is
  refused.

Heat transfer:
  T0 = the far air and alpha = JQ / (Ts - T0), where Ts carries the flux by
  free convection from a hot plate facing up (Nu = 0.54 Ra^1/4 for Ra 1e4 ...
  1e7, 0.15 Ra^1/3 for 1e7 ... 1e11, L = area / perimeter) and radiation to
  surroundings at the air's temperature. The model's alpha is constant, so
  the calibration holds near the chosen flux.

Examples:
  caldeor-cli calibrate refractivity --humidity 50 -o lab-air.params
  caldeor-cli calibrate heat --length 0.3 --width 0.2 --emissivity 0.9 --flux 500
  caldeor-cli calibrate --preset "Road in summer sun" -o road.params
)";

void Declare(CLI::App& app, CalibrateOptions& o) {
  app.formatter(std::make_shared<CommandHelp>(
      "Parameters of the model from the physics of air: the refractivity's a from the\n"
      "Ciddor or the modified Edlen equation, T0 and alpha from the heat transfer of a\n"
      "heated floor, or a named preset.",
      34));
  app.footer(kCalibrateFooter);
  app.require_subcommand(0, 1);
  app.add_option("--preset", o.preset, "Write a named preset (see --list)")->type_name("NAME");
  app.add_flag("--list", o.list, "List the presets with their sources");
  app.add_option("--params", o.paramsFile, "The set to change, a parameter file")
      ->type_name("FILE");
  app.add_option("--param", o.params,
                 "Set parameters first, e.g. --param a=0.08 b=0; may be repeated")
      ->type_name("NAME=VALUE...");
  app.add_option("-o,--output", o.output, "Write the set here instead of standard output")
      ->type_name("SET");
  app.add_option("--format", o.format, "set (a parameter file) or json")
      ->type_name("FORMAT")
      ->check(CLI::IsMember({"set", "json"}));
  CLI::App* refractivity = app.add_subcommand("refractivity", "a from the air's refractivity");
  refractivity->formatter(std::make_shared<CommandHelp>(
      "The refractivity's a from the Ciddor or the modified Edlen equation, and b = 0.", 34));
  refractivity->add_option("--equation", o.equation, "ciddor (default) or edlen")
      ->check(CLI::IsMember({"ciddor", "edlen"}));
  refractivity->add_option("--wavelength", o.air.wavelength, "Vacuum wavelength, nm (633)");
  refractivity->add_option("--temperature", o.air.temperature, "Air temperature, deg C (20)");
  refractivity->add_option("--pressure", o.air.pressure, "Air pressure, Pa (101325)");
  auto* humidity =
      refractivity->add_option("--humidity", o.humidityPercent, "Relative humidity, % (0)");
  auto* dewPoint = refractivity
                       ->add_option("--dew-point", o.dewPoint,
                                    "Dew point over water, deg C, instead of --humidity")
                       ->excludes(humidity);
  refractivity
      ->add_option("--frost-point", o.frostPoint,
                   "Frost point over ice, deg C (-40 ... 0), instead of --humidity")
      ->excludes(humidity)
      ->excludes(dewPoint);
  refractivity->add_option("--co2", o.air.co2, "CO2 content, umol/mol (450)");

  CLI::App* heat = app.add_subcommand("heat", "T0 and alpha from a heated floor's heat transfer");
  heat->formatter(std::make_shared<CommandHelp>(
      "T0 and alpha from the free convection and radiation of a heated floor.", 34));
  heat->add_option("--length", o.floor.length, "Floor length, m")->required();
  heat->add_option("--width", o.floor.width, "Floor width, m")->required();
  heat->add_option("--emissivity", o.floor.emissivity, "Emissivity of the floor, 0 ... 1")
      ->required();
  heat->add_option("--temperature", o.temperature, "The far air and surroundings, deg C (20)");
  heat->add_option("--pressure", o.floor.pressure, "Air pressure, Pa (101325)");
  heat->add_option("--flux", o.floor.flux, "The heat flux of interest, W/m^2")->required();
  // The set and output options may follow the calculation's name; nothing passes on to the
  // study's options.
  refractivity->fallthrough();
  heat->fallthrough();
}

std::string Commented(const std::string& text) {
  // The source as comment lines of at most about 96 characters.
  std::string out;
  std::string line = "#";
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    if (line.size() + 1 + word.size() > 96 && line.size() > 1) {
      out += line + "\n";
      line = "#";
    }
    line += " " + word;
    start = end + 1;
  }
  return out + line + "\n";
}

void Write(const CalibrateOptions& o, const std::string& text) {
  if (!o.output) {
    std::cout << text;
    if (!std::cout.flush()) throw UsageError("cannot write the output");
    return;
  }
  WriteOutputFile(*o.output, text);
}

int Calibrate(const CLI::App& app, CalibrateOptions& o) {
  if (o.list) {
    for (const CalibrationPreset& preset : CalibrationPresets()) {
      std::cout << preset.name << "\n" << Commented(preset.source) << "\n";
    }
    return std::cout.flush() ? 0 : kExitUsage;
  }
  const bool refractivity = app.got_subcommand("refractivity");
  const bool heat = app.got_subcommand("heat");
  if (o.preset && (refractivity || heat)) {
    throw UsageError("--preset and a calculation cannot be given together");
  }
  if (!o.preset && !refractivity && !heat) {
    throw UsageError("nothing to calibrate: give refractivity, heat, --preset NAME or --list");
  }
  ParameterFile set = ReadParameterOptions(o.paramsFile, o.params, nullptr);
  std::string source;
  nlohmann::json values;
  try {
    if (o.preset) {
      const CalibrationPreset* preset = FindPreset(*o.preset);
      if (preset == nullptr) throw UsageError(UnknownPresetMessage(*o.preset));
      set = ApplyPreset(*preset, set);
      source = preset->name + ": " + preset->source;
      values = {{"preset", preset->name}, {"source", preset->source}};
      for (const auto& [name, value] : preset->parameters) values["parameters"][name] = value;
      for (const auto& [name, value] : preset->inputs) values["inputs"][name] = value;
    } else if (refractivity) {
      if (o.humidityPercent) o.air.humidity = *o.humidityPercent / 100;
      o.air.dewPoint = o.dewPoint;
      o.air.frostPoint = o.frostPoint;
      const RefractivityCalibration r =
          CalibrateRefractivity(o.air, o.equation == "edlen" ? RefractivityEquation::ModifiedEdlen
                                                             : RefractivityEquation::Ciddor);
      set.parameters.a = r.a;
      set.parameters.b = 0;
      source = r.source;
      values = {{"equation", o.equation},
                {"n_minus_1", r.refractivity},
                {"n", 1 + r.refractivity},
                {"a", r.a},
                {"b", 0},
                {"source", r.source}};
    } else {
      o.floor.airTemperature = KelvinFromCelsius(o.temperature);
      const HeatTransferCalibration r = CalibrateHeatTransfer(o.floor);
      set.parameters.T0 = o.floor.airTemperature;
      set.parameters.alpha = r.alpha;
      source = HeatTransferSource(o.floor, r);
      values = {{"Ts", r.Ts},
                {"T0", o.floor.airTemperature},
                {"alpha", r.alpha},
                {"h", r.convective},
                {"radiated_flux", r.radiatedFlux},
                {"Ra", r.Ra},
                {"L", r.L},
                {"source", source}};
    }
  } catch (const std::invalid_argument& error) {
    throw UsageError(error.what());
  }
  if (o.format == "json") {
    Write(o, values.dump(2) + "\n");
  } else {
    Write(o, Commented(source) + WriteParameterFile(set));
  }
  return 0;
}

}  // namespace

Subcommand DeclareCalibrateCommand(CLI::App& app) {
  CLI::App* calibrate =
      app.add_subcommand("calibrate", "Parameters of the model from the physics of air");
  const auto options = std::make_shared<CalibrateOptions>();
  Declare(*calibrate, *options);
  return {calibrate, [calibrate, options] { return Calibrate(*calibrate, *options); }};
}

}  // namespace caldeor::cli
