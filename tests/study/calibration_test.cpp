// SPDX-License-Identifier: GPL-3.0-or-later
// The calibrations from the physics of air against the published values of
// calibration_references.json (the validation page shows the same rows), and their refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "calibration_references.h"
#include "study/air_refractivity.h"
#include "study/calibration_presets.h"
#include "study/plate_heat_transfer.h"
#include "study/printf_text.h"

using namespace caldeor;

namespace {

TEST(CalibrationReferences, EveryRowAgreesWithinItsTolerance) {
  for (const ReferenceTable& table : CalibrationReferences()) {
    SCOPED_TRACE(table.title);
    ASSERT_FALSE(table.rows.empty());
    for (const ReferenceRow& row : table.rows) {
      SCOPED_TRACE(row.conditions + ": " + row.quantity);
      EXPECT_NEAR(row.ours, row.reference, row.tolerance);
    }
  }
}

TEST(RefractivityCalibration, AIsTheRefractivityTimesTemperatureOverPressure) {
  // NIST Table 1, first row: n = 1.000271800 at 633 nm, 20 °C, 101325 Pa, dry air; at one
  // atmosphere a = (n - 1) (273.15 + 20) K / 1 atm.
  AirConditions air;
  const RefractivityCalibration r = CalibrateRefractivity(air, RefractivityEquation::Ciddor);
  EXPECT_NEAR(r.a, 2.71800e-4 * 293.15, 1e-9 * 293.15);
  // The same at half an atmosphere and 0 °C: the model's form scales with P / T.
  air.pressure = 101325.0 / 2;
  air.temperature = 0;
  const RefractivityCalibration half = CalibrateRefractivity(air, RefractivityEquation::Ciddor);
  EXPECT_NEAR(half.a, half.refractivity * 273.15 * 2, 1e-15);
  EXPECT_NE(half.source.find("Ciddor"), std::string::npos);
}

TEST(RefractivityCalibration, DewPointGivesTheVapourOfItsSaturation) {
  // The modified Edlen equation takes the vapour's pressure alone, without the enhancement
  // factor: a dew point of 10 °C is the humidity p_sv(10) / p_sv(20) at 20 °C. (The Ciddor
  // equation's mole fraction takes the factor at the dew point: the moist air references.)
  AirConditions byDewPoint;
  byDewPoint.dewPoint = 10;
  AirConditions byHumidity;
  byHumidity.humidity = SaturationVapourPressure(10) / SaturationVapourPressure(20);
  EXPECT_NEAR(EdlenRefractivity(byDewPoint), EdlenRefractivity(byHumidity), 1e-18);
  AirConditions byFrostPoint;
  byFrostPoint.frostPoint = -10;
  byHumidity.humidity = SaturationVapourPressure(-10) / SaturationVapourPressure(20);
  EXPECT_NEAR(EdlenRefractivity(byFrostPoint), EdlenRefractivity(byHumidity), 1e-18);
}

TEST(RefractivityCalibration, RefusesAVapourMoleFractionAboveTwoTenths) {
  // mpmath: the humidity at 100 °C and the dew point where x_v = f p_sv / p reaches 0.2, the
  // enhancement factor taken at the dew point.
  const VapourLimit limit = CalibrationVapourLimit();
  struct Case {
    const char* name;
    AirConditions air;
    bool accepted;
  };
  const auto humid = [&](double humidity) {
    AirConditions air;
    air.temperature = 100;
    air.pressure = limit.pressure;
    air.humidity = humidity;
    return air;
  };
  const auto dew = [&](double dewPoint) {
    AirConditions air;
    air.temperature = 100;
    air.pressure = limit.pressure;
    air.dewPoint = dewPoint;
    return air;
  };
  const Case cases[] = {
      {"a humidity just below the limit", humid(limit.humidityAt100 * (1 - 1e-9)), true},
      {"a humidity just above it", humid(limit.humidityAt100 * (1 + 1e-9)), false},
      {"a dew point just below the limit", dew(limit.dewPoint - 1e-6), true},
      {"a dew point just above it", dew(limit.dewPoint + 1e-6), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto equation :
         {RefractivityEquation::Ciddor, RefractivityEquation::ModifiedEdlen}) {
      try {
        AirRefractivity(c.air, equation);
        EXPECT_TRUE(c.accepted);
      } catch (const AirConditionsError& error) {
        EXPECT_FALSE(c.accepted) << error.what();
        EXPECT_NE(std::string(error.what()).find("lies above 0.2"), std::string::npos)
            << error.what();
      }
    }
  }
}

TEST(RefractivityCalibration, RefusesConditionsOutsideTheEquationsRange) {
  struct Case {
    const char* name;
    AirConditions air;
    const char* message;
  };
  const auto with = [](auto change) {
    AirConditions air;
    change(air);
    return air;
  };
  const Case cases[] = {
      {"wavelength", with([](AirConditions& a) { a.wavelength = 250; }), "wavelength"},
      {"temperature", with([](AirConditions& a) { a.temperature = 120; }), "air temperature"},
      {"pressure", with([](AirConditions& a) { a.pressure = 5000; }), "pressure"},
      {"humidity", with([](AirConditions& a) { a.humidity = 1.2; }), "relative humidity"},
      {"dew point above the air", with([](AirConditions& a) { a.dewPoint = 25; }), "dew point"},
      {"CO2", with([](AirConditions& a) { a.co2 = 3000; }), "CO2"},
      {"not a number", with([](AirConditions& a) { a.pressure = std::nan(""); }), "pressure"},
      {"a dew point below 0 °C", with([](AirConditions& a) { a.dewPoint = -5; }),
       "a dew point below 0 deg C lies over ice: give it as the frost point"},
      {"a frost point above 0 °C", with([](AirConditions& a) { a.frostPoint = 2; }),
       "the frost point must lie between -40 and 0 deg C"},
      {"a frost point above the air", with([](AirConditions& a) {
         a.temperature = -10;
         a.frostPoint = -5;
       }),
       "the frost point must lie"},
      {"a dew point and a frost point", with([](AirConditions& a) {
         a.dewPoint = 5;
         a.frostPoint = -5;
       }),
       "not both"},
      // The vapour's pressure p_sv(100 °C) = 101418 Pa exceeds the whole 10 kPa.
      {"vapour above the total pressure", with([](AirConditions& a) {
         a.temperature = 100;
         a.pressure = 10000;
         a.humidity = 1;
       }),
       "no such air: at 100 deg C, 10000 Pa and 100 % relative humidity the water vapour's partial "
       "pressure 101418 Pa, with its enhancement factor, would exceed the total: a mole fraction "
       "of 10.2"},
      // x_v = f(101325 Pa, 80 °C) 47415 Pa / 101325 Pa = 1.00738 * 0.46795 = 0.471 at a dew
      // point of 80 °C (0.472 with the factor taken at the air's 100 °C).
      {"a dew point with more vapour than the equations take", with([](AirConditions& a) {
         a.temperature = 100;
         a.dewPoint = 80;
       }),
       "the water vapour's mole fraction 0.471 at 100 deg C, 101325 Pa and a dew point of 80 deg "
       "C lies above 0.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto equation :
         {RefractivityEquation::Ciddor, RefractivityEquation::ModifiedEdlen}) {
      try {
        AirRefractivity(c.air, equation);
        ADD_FAILURE() << "accepted";
      } catch (const AirConditionsError& error) {
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
      }
    }
  }
}

TEST(HeatTransferCalibration, EffectiveAlphaCarriesTheFluxAndHoldsOnlyNearIt) {
  FloorHeating floor{0.3, 0.2, 0.9, 293.15, 101325, 500};
  const HeatTransferCalibration r = CalibrateHeatTransfer(floor);
  // The balance itself: convection plus radiation give the flux back.
  const double radiated = 0.9 * 5.670374419e-8 * (std::pow(r.Ts, 4) - std::pow(293.15, 4));
  EXPECT_NEAR(r.convective * (r.Ts - 293.15) + radiated, 500, 1e-6);
  EXPECT_NEAR(r.alpha, 500 / (r.Ts - 293.15), 1e-12);
  EXPECT_NEAR(r.L, 0.06, 1e-15);
  // The solver's convection is the correlation the references check, at the film temperature.
  double Ra = 0;
  EXPECT_EQ(r.convective, UpwardPlateCoefficient(AirPropertiesAt((r.Ts + 293.15) / 2, 101325),
                                                 r.Ts - 293.15, r.L, &Ra));
  EXPECT_EQ(r.Ra, Ra);
  // Radiation and convection both grow faster than the difference: alpha rises with the flux.
  floor.flux = 1000;
  EXPECT_GT(CalibrateHeatTransfer(floor).alpha, r.alpha);
  EXPECT_NE(HeatTransferSource(floor, r).find("alpha is constant"), std::string::npos);
}

TEST(HeatTransferCalibration, AirPropertiesAreThoseOfTheirEquations) {
  // mpmath at 40 digits (tests/tools/make_calibration_references.py heated-floor): Sutherland's
  // law for the viscosity and the conductivity, an ideal gas, c_p = 1007 J/(kg K).
  struct Case {
    double T, pressure;  // K, Pa
    double k, nu, Pr;
  };
  const Case cases[] = {
      {250, 101325, 0.022202333985503451, 1.1325339784634113e-5, 0.72525967863073021},
      {293.15, 101325, 0.025694710528769557, 1.5059598587664303e-5, 0.71065808394844664},
      {400, 50000, 0.033587302869854713, 5.2477353145876339e-5, 0.6851270659385591},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PrintfText("%g K, %g Pa", c.T, c.pressure));
    const AirProperties air = AirPropertiesAt(c.T, c.pressure);
    EXPECT_NEAR(air.k, c.k, 1e-13 * c.k);
    EXPECT_NEAR(air.nu, c.nu, 1e-13 * c.nu);
    EXPECT_NEAR(air.Pr, c.Pr, 1e-13 * c.Pr);
    EXPECT_EQ(air.beta, 1 / c.T);
  }
}

TEST(HeatTransferCalibration, SurfaceTemperatureIsTheBalancesRoot) {
  // mpmath at 40 digits (tests/tools/make_calibration_references.py heated-floor): the root of
  // h(Ts) (Ts - T0) + e sigma (Ts^4 - T0^4) = flux, h from the plate's correlations with the
  // air's properties at the film temperature. The bisection stops within 1e-12 of Ts.
  struct Case {
    const char* name;
    FloorHeating floor;
    double Ts, alpha;  // K, W/(m^2 K)
  };
  const Case cases[] = {
      {"the calibration panel's floor, Ra 6.4e5",
       {0.3, 0.2, 0.9, 293.15, 101325, 500},
       331.15747444567754,
       13.155307141352638},
      {"the textbook's board at 8 W, Ra 1.6e5",
       {0.2, 0.15, 0.8, 293.15, 101325, 266.6666666666667},
       315.77096948096557,
       11.788472058682243},
      {"a room's floor, Ra 2.1e9",
       {4, 3, 0.95, 303.15, 101325, 800},
       359.12981215478345,
       14.290866103444759},
      {"no radiation: alpha is the convection alone, Ra 1.4e7",
       {1, 1, 0, 283.15, 60000, 100},
       309.54649837251383,
       3.7883812689386109},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HeatTransferCalibration r = CalibrateHeatTransfer(c.floor);
    EXPECT_NEAR(r.Ts, c.Ts, 1e-9);
    EXPECT_NEAR(r.alpha, c.alpha, 1e-10 * c.alpha);
  }
}

TEST(HeatTransferCalibration, RefusesWhatTheCorrelationsDoNotCover) {
  struct Case {
    const char* name;
    FloorHeating floor;
    const char* message;
  };
  const Case cases[] = {
      {"no size", {0, 0.2, 0.9, 293.15, 101325, 500}, "size"},
      {"emissivity above 1", {0.3, 0.2, 1.5, 293.15, 101325, 500}, "emissivity"},
      {"no flux", {0.3, 0.2, 0.9, 293.15, 101325, 0}, "flux"},
      {"a small plate, a small flux: Ra below 1e4",
       {0.01, 0.01, 0.9, 293.15, 101325, 5},
       "outside the correlations' range"},
      {"a vast floor: Ra above 1e11",
       {1000, 1000, 0.9, 293.15, 101325, 500},
       "outside the correlations' range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      CalibrateHeatTransfer(c.floor);
      ADD_FAILURE() << "accepted";
    } catch (const HeatTransferError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(CalibrationPresets, EachHasItsSourceAndScenesSetTheInputs) {
  const char* names[] = {"Window defaults",
                         "Dry air, 633 nm",
                         "Laboratory air, 633 nm, 50 % RH",
                         "Laser over a hot plate, wall at 10 m",
                         "Road in summer sun",
                         "Dry air"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const CalibrationPreset* preset = FindPreset(name);
    ASSERT_NE(preset, nullptr);
    EXPECT_FALSE(preset->source.empty());
    EXPECT_FALSE(preset->parameters.empty());
  }
  EXPECT_EQ(FindPreset("Window defaults")->parameters.at("a"), 0.1321);
  // Dry air at 633 nm and 20 °C: NIST's n - 1 = 2.71800e-4 at 293.15 K and one atmosphere.
  EXPECT_NEAR(FindPreset("Dry air, 633 nm")->parameters.at("a"), 2.71800e-4 * 293.15,
              1e-9 * 293.15);
  EXPECT_EQ(FindPreset("Dry air, 633 nm")->parameters.at("b"), 0);
  // Water vapour lowers the refractivity in the visible.
  EXPECT_LT(FindPreset("Laboratory air, 633 nm, 50 % RH")->parameters.at("a"),
            FindPreset("Dry air, 633 nm")->parameters.at("a"));
  for (const char* scene : {"Laser over a hot plate, wall at 10 m", "Road in summer sun"}) {
    const CalibrationPreset* preset = FindPreset(scene);
    EXPECT_EQ(preset->inputs.count("flux"), 1u) << scene;
    EXPECT_EQ(preset->inputs.count("height"), 1u) << scene;
    EXPECT_GT(preset->parameters.at("alpha"), 5) << scene;
  }
  EXPECT_EQ(FindPreset("Laser over a hot plate, wall at 10 m")->inputs.at("wall"), "10");
  // The calibration panel's dry air: n - 1 = 0.08 / 273.15 = 2.93e-4 at 0 °C and 1 atm.
  EXPECT_EQ(FindPreset("Dry air")->parameters,
            (std::map<std::string, double>{{"a", 0.08}, {"b", 0}}));
  EXPECT_EQ(FindPreset("no such preset"), nullptr);
  EXPECT_EQ(UnknownPresetMessage("Moon"),
            "unknown preset 'Moon'; the presets are Window defaults; Dry air, 633 nm; Laboratory "
            "air, 633 nm, 50 % RH; Laser over a hot plate, wall at 10 m; Road in summer sun; Dry "
            "air");
}

}  // namespace
