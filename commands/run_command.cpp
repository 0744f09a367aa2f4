#include "commands/run_command.h"

#include "commands/box_reading.h"
#include "commands/number_text.h"
#include "commands/rounding.h"
#include "model/optical.h"
#include "model/thermal.h"

namespace {

constexpr double kFluxMax = 1000;              // W/m^2
constexpr double kHeightMin = 0.001;           // m
constexpr double kHeightMax = 2;               // m
constexpr double kAngleMax = 0.05;             // rad
constexpr long double kTemperatureSteps = 10;  // per K: shown to 0.1 K
constexpr long double kHeightSteps = 1000;     // per m
constexpr long double kPressureSteps = 100;    // per atm
constexpr long double kAngleSteps = 100000;    // per rad

}  // namespace

void RunCommand(TextBoxes& boxes, const ModelParameters& parameters, RunState& run,
                std::string_view separator) {
  const ThermalModel thermal(parameters);
  const OpticalModel optical(parameters);
  const auto show = [&](std::string_view control, Extended value) {
    boxes.SetText(control, FormatNumber(value, separator));
  };

  // The flux keeps the user's text unless a bound replaced it.
  run.JQ = ReadBox(boxes, "Edit4", separator);
  if (run.JQ < 0) {
    run.JQ = 0;
    boxes.SetText("Edit4", "0");
  }
  if (run.JQ > kFluxMax) {
    run.JQ = kFluxMax;
    boxes.SetText("Edit4", "1000");
  }

  run.Ts = thermal.SurfaceTemperature(run.JQ);
  show("Edit5", Quantize(run.Ts, kTemperatureSteps));

  run.h = ReadBox(boxes, "Edit12", separator);
  if (run.h < kHeightMin) run.h = kHeightMin;
  if (run.h > kHeightMax) run.h = kHeightMax;
  run.h = ToDouble(Quantize(run.h, kHeightSteps));
  show("Edit12", run.h);

  // With Pmin above Pmax the upper bound is applied last and wins.
  run.P = ReadBox(boxes, "Edit16", separator);
  if (run.P < parameters.Pmin) run.P = parameters.Pmin;
  if (run.P > parameters.Pmax) run.P = parameters.Pmax;
  run.P = ToDouble(Quantize(run.P, kPressureSteps));
  show("Edit16", run.P);

  run.Th = thermal.HeightTemperature(run.h, run.JQ);

  // The angle is read only now, after the air temperature.
  run.Teta = ReadBox(boxes, "Edit17", separator);
  if (run.Teta < 0) run.Teta = 0;
  if (run.Teta > kAngleMax) run.Teta = kAngleMax;
  run.Teta = ToDouble(Quantize(run.Teta, kAngleSteps));
  show("Edit17", run.Teta);

  run.nh = optical.RefractiveIndex(run.Th, run.P);
  run.ns = optical.RefractiveIndex(run.Ts, run.P);
  run.CosK = BeamCosine(run.Teta);
  run.ResultText = OutcomeSentence(DecideBeam(run.nh, run.CosK, run.ns));
  boxes.SetText("Label26", run.ResultText);
}
