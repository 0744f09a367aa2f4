// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/calibration_presets.h"

#include "commands/calibration_table.h"
#include "study/celsius.h"
#include "study/printf_text.h"

namespace caldeor {

namespace {

constexpr double kStandardAtmosphere = 101325;  // Pa

// Laboratory air for a helium-neon laser: 633 nm, 20 deg C, one standard atmosphere.
AirConditions LaboratoryAir(double humidity) {
  AirConditions air;
  air.wavelength = 633;
  air.temperature = 20;
  air.pressure = kStandardAtmosphere;
  air.humidity = humidity;
  air.co2 = 450;
  return air;
}

CalibrationPreset RefractivityPreset(std::string name, const AirConditions& air) {
  const RefractivityCalibration r = CalibrateRefractivity(air, RefractivityEquation::Ciddor);
  return {std::move(name), r.source, {{"a", r.a}, {"b", 0}}, {}};
}

// A scene: the air's refractivity and the floor's heat transfer at one flux, and the inputs.
CalibrationPreset ScenePreset(std::string name, const AirConditions& air, FloorHeating floor,
                              std::map<std::string, std::string, std::less<>> inputs,
                              const std::string& scene) {
  const RefractivityCalibration r = CalibrateRefractivity(air, RefractivityEquation::Ciddor);
  floor.airTemperature = KelvinFromCelsius(air.temperature);
  floor.pressure = air.pressure;
  const HeatTransferCalibration heat = CalibrateHeatTransfer(floor);
  return {std::move(name),
          scene + " " + r.source + " " + HeatTransferSource(floor, heat),
          {{"T0", floor.airTemperature}, {"alpha", heat.alpha}, {"a", r.a}, {"b", 0}},
          std::move(inputs)};
}

std::vector<CalibrationPreset> MakePresets() {
  std::vector<CalibrationPreset> presets;
  CalibrationPreset window{
      "Window defaults", "The window's own start-up calibration, all ten parameters.", {}, {}};
  for (const CalibrationEntry& entry : kCalibrationTable) {
    window.parameters[entry.name] = entry.defaultValue;
  }
  presets.push_back(window);
  presets.push_back(RefractivityPreset("Dry air, 633 nm", LaboratoryAir(0)));
  presets.push_back(RefractivityPreset("Laboratory air, 633 nm, 50 % RH", LaboratoryAir(0.5)));

  FloorHeating plate;
  plate.length = 0.30;
  plate.width = 0.20;
  plate.emissivity = 0.9;
  plate.flux = 1000;
  presets.push_back(ScenePreset(
      "Laser over a hot plate, wall at 10 m", LaboratoryAir(0.5), plate,
      {{"flux", "1000"},
       {"height", "0.005"},
       {"pressure", "1"},
       {"angle", "0.0002"},
       {"wall", "10"}},
      "A classroom mirage: a helium-neon laser 5 mm above a 30 cm x 20 cm hot plate (emissivity "
      "0.9) taking 1000 W/m^2, the beam slanting down by 0.2 mrad, bent back up over the plate "
      "and meeting a wall 10 m away a few centimetres above where it would in uniform air; the "
      "scene's numbers are illustrative, and the model's floor goes on where a real plate "
      "ends."));

  AirConditions summer;
  summer.wavelength = 550;
  summer.temperature = 30;
  summer.pressure = kStandardAtmosphere;
  summer.humidity = 0.4;
  summer.co2 = 420;
  FloorHeating road;
  road.length = 50;
  road.width = 7;
  road.emissivity = 0.95;
  road.flux = 600;
  presets.push_back(ScenePreset(
      "Road in summer sun", summer, road,
      {{"flux", "600"}, {"height", "1.5"}, {"pressure", "1"}, {"angle", "0.003"}},
      "A road mirage: eyes 1.5 m above a 7 m wide asphalt road (emissivity 0.95) that gives "
      "600 W/m^2 of the absorbed sunshine to the air, looking down by 3 mrad through air of "
      "30 deg C and 40 % relative humidity, in green light; the scene's numbers are "
      "illustrative."));

  // Last, as the explorer's calibration panel has offered it from the start.
  presets.push_back({std::string(kDryAirPreset),
                     "The explorer's calibration panel's dry air: a = 0.08 K/atm and b = 0, dry "
                     "air's refractivity n - 1 of about 2.93e-4 at 0 deg C and 1 atm in visible "
                     "light; a and b only.",
                     {{"a", 0.0800}, {"b", 0}},
                     {}});
  return presets;
}

}  // namespace

RefractivityCalibration CalibrateRefractivity(const AirConditions& air,
                                              RefractivityEquation equation) {
  RefractivityCalibration result;
  result.refractivity = AirRefractivity(air, equation);
  const double T = KelvinFromCelsius(air.temperature);
  const double P = air.pressure / kStandardAtmosphere;
  result.a = result.refractivity * T / P;
  const std::string humidity = air.dewPoint ? PrintfText("dew point %g deg C", *air.dewPoint)
                               : air.frostPoint
                                   ? PrintfText("frost point %g deg C", *air.frostPoint)
                                   : PrintfText("%g %% relative humidity", air.humidity * 100);
  const bool ciddor = equation == RefractivityEquation::Ciddor;
  // NIST's modified Edlen equation is for 450 umol/mol alone; ours scales it as Ciddor's does.
  const std::string computed =
      ciddor || air.co2 == 450
          ? std::string("as the NIST Engineering Metrology Toolbox computes it")
          : std::string(
                "as the NIST Engineering Metrology Toolbox computes it at 450 umol/mol "
                "CO2, with Ciddor's factor for another content");
  result.source =
      (ciddor ? std::string("a from the Ciddor equation (Appl. Opt. 35, 1566, 1996)")
              : std::string("a from the modified Edlen equation (Birch and Downs, Metrologia 30, "
                            "155, 1993 and 31, 315, 1994)")) +
      ", " + computed +
      PrintfText(", at %g nm, %g deg C, %g Pa, ", air.wavelength, air.temperature, air.pressure) +
      humidity +
      PrintfText(
          " and %g umol/mol CO2: n - 1 = %.6e, so a = (n - 1) T / P = %.6g K/atm "
          "with b = 0.",
          air.co2, result.refractivity, result.a);
  return result;
}

std::string HeatTransferSource(const FloorHeating& floor, const HeatTransferCalibration& r) {
  return PrintfText(
             "alpha from free convection over a heated plate facing up (Nu = 0.54 Ra^1/4, "
             "Ra 1e4 ... 1e7; 0.15 Ra^1/3, Ra 1e7 ... 1e11; L = area / perimeter = %.4g m) and "
             "radiation at emissivity %g: at %g W/m^2 the surface reaches %.2f K, ",
             r.L, floor.emissivity, floor.flux, r.Ts) +
         PrintfText(
             "so alpha = JQ / (Ts - T0) = %.4g W/(m^2 K) (convection %.3g W/(m^2 K), "
             "radiation %.3g W/m^2, Ra %.3g). The model's alpha is constant, so this "
             "calibration holds near %g W/m^2.",
             r.alpha, r.convective, r.radiatedFlux, r.Ra, floor.flux);
}

const std::vector<CalibrationPreset>& CalibrationPresets() {
  static const std::vector<CalibrationPreset> presets = MakePresets();
  return presets;
}

const CalibrationPreset* FindPreset(std::string_view name) {
  for (const CalibrationPreset& preset : CalibrationPresets()) {
    if (preset.name == name) return &preset;
  }
  return nullptr;
}

std::string UnknownPresetMessage(std::string_view name) {
  std::string names;
  for (const CalibrationPreset& preset : CalibrationPresets()) {
    names += (names.empty() ? "" : "; ") + preset.name;
  }
  return "unknown preset '" + std::string(name) + "'; the presets are " + names;
}

ParameterFile ApplyPreset(const CalibrationPreset& preset, ParameterFile set) {
  for (const CalibrationEntry& entry : kCalibrationTable) {
    const auto found = preset.parameters.find(entry.name);
    if (found != preset.parameters.end()) set.parameters.*(entry.member) = found->second;
  }
  for (const auto& [name, text] : preset.inputs) set.inputs[name] = text;
  return set;
}

}  // namespace caldeor
