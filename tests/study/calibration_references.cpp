// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration_references.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "study/air_refractivity.h"
#include "study/plate_heat_transfer.h"
#include "study/printf_text.h"

using namespace caldeor;

namespace {

using nlohmann::json;

json Load() {
  std::ifstream file(CALDEOR_CALIBRATION_REFERENCES);
  if (!file) throw std::runtime_error("cannot read " CALDEOR_CALIBRATION_REFERENCES);
  return json::parse(file);
}

ReferenceTable Refractivity(const json& data) {
  ReferenceTable table{"Refractive index of air", data["source"], data["url"], {}};
  const double tolerance = data["tolerance"];
  for (const json& row : data["rows"]) {
    AirConditions air;
    air.temperature = row["temperature"];
    air.humidity = row["humidity"].get<double>() / 100;
    air.pressure = row["pressure"];
    air.wavelength = row["wavelength"];
    air.co2 = 450;
    const std::string conditions = PrintfText("%g nm, %g °C, %g Pa, %g %% RH", air.wavelength,
                                              air.temperature, air.pressure, air.humidity * 100);
    table.rows.push_back(
        {conditions, "n, Ciddor", row["ciddor"], 1 + CiddorRefractivity(air), tolerance, 9});
    table.rows.push_back(
        {conditions, "n, modified Edlén", row["edlen"], 1 + EdlenRefractivity(air), tolerance, 9});
  }
  return table;
}

ReferenceTable SaturationPressure(const json& data) {
  ReferenceTable table{"Saturation vapour pressure of water", data["source"], data["url"], {}};
  const double relative = data["relative_tolerance"];
  for (const json& row : data["rows"]) {
    const double T = row["temperature_K"];
    const double reference = row["pressure_MPa"];
    table.rows.push_back({PrintfText("%g K", T), "p_s, MPa", reference,
                          SaturationVapourPressure(T - 273.15) / 1e6, relative * reference, 9});
  }
  return table;
}

// The plate's coefficient from given properties of air.
double Coefficient(const json& c, double* Ra) {
  AirProperties air;
  air.k = c["k"];
  air.nu = c["nu"];
  air.Pr = c["Pr"];
  air.beta = 1 / c["film_temperature"].get<double>();
  const double length = c["length"], width = c["width"];
  return UpwardPlateCoefficient(air, c["dT"], length * width / (2 * (length + width)), Ra);
}

ReferenceTable HeatTransfer(const json& data) {
  ReferenceTable table{
      "Free convection and radiation from a heated plate facing up", data["source"], "", {}};
  const json& c = data["coefficient"];
  double Ra = 0;
  const double h = Coefficient(c, &Ra);
  table.rows.push_back({PrintfText("%g m × %g m, ΔT = %g K, the book's air at %g K",
                                   c["length"].get<double>(), c["width"].get<double>(),
                                   c["dT"].get<double>(), c["film_temperature"].get<double>()),
                        PrintfText("h, W/(m² K) (Ra = %.4g)", Ra), c["h"], h,
                        c["relative_tolerance"].get<double>() * c["h"].get<double>(), 3});
  const json& s = data["surface_temperature"];
  FloorHeating floor;
  floor.length = s["length"];
  floor.width = s["width"];
  floor.emissivity = s["emissivity"];
  floor.airTemperature = s["air_temperature"];
  floor.flux = s["flux"];
  const HeatTransferCalibration result = CalibrateHeatTransfer(floor);
  table.rows.push_back({PrintfText("%.4g W/m², emissivity %g, air and surroundings at %g K",
                                   floor.flux, floor.emissivity, floor.airTemperature),
                        "Ts, K", s["Ts"], result.Ts, s["tolerance"], 2});
  return table;
}

ReferenceTable TurbulentBranch(const json& data) {
  ReferenceTable table{"The correlation above Ra = 1e7", data["source"], "", {}};
  double Ra = 0;
  const double h = Coefficient(data, &Ra);
  table.rows.push_back({PrintfText("%g m × %g m, ΔT = %g K", data["length"].get<double>(),
                                   data["width"].get<double>(), data["dT"].get<double>()),
                        PrintfText("h, W/(m² K) (Ra = %.4g)", Ra), data["h"], h,
                        data["relative_tolerance"].get<double>() * data["h"].get<double>(), 9});
  return table;
}

// Moist air beyond NIST's table, each condition as the row gives it.
ReferenceTable MoistAir(const json& data) {
  ReferenceTable table{"Moist air by dew point and frost point, and CO2 other than 450 µmol/mol",
                       data["source"],
                       "",
                       {}};
  const double tolerance = data["tolerance"];
  for (const json& row : data["rows"]) {
    AirConditions air;
    air.wavelength = row["wavelength"];
    air.temperature = row["temperature"];
    air.pressure = row["pressure"];
    air.co2 = row["co2"];
    std::string vapour;
    if (row.contains("dew_point")) {
      air.dewPoint = row["dew_point"].get<double>();
      vapour = PrintfText("dew point %g °C", *air.dewPoint);
    } else if (row.contains("frost_point")) {
      air.frostPoint = row["frost_point"].get<double>();
      vapour = PrintfText("frost point %g °C", *air.frostPoint);
    } else {
      air.humidity = row["humidity"].get<double>() / 100;
      vapour = PrintfText("%g %% RH", air.humidity * 100);
    }
    const std::string conditions =
        PrintfText("%g nm, %g °C, %g Pa, ", air.wavelength, air.temperature, air.pressure) +
        vapour + PrintfText(", %g µmol/mol CO2", air.co2);
    table.rows.push_back(
        {conditions, "n, Ciddor", row["ciddor"], 1 + CiddorRefractivity(air), tolerance, 12});
    table.rows.push_back(
        {conditions, "n, modified Edlén", row["edlen"], 1 + EdlenRefractivity(air), tolerance, 12});
  }
  return table;
}

}  // namespace

VapourLimit CalibrationVapourLimit() {
  const json limit = Load()["moist_air"]["vapour_limit"];
  return {limit["pressure"], limit["humidity_at_100_C"].get<double>() / 100, limit["dew_point"]};
}

std::vector<ReferenceTable> CalibrationReferences() {
  const json data = Load();
  return {Refractivity(data["refractivity"]),
          SaturationPressure(data["saturation_vapour_pressure"]),
          HeatTransfer(data["heat_transfer"]), TurbulentBranch(data["turbulent_branch"]),
          MoistAir(data["moist_air"])};
}
