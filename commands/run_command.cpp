// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/run_command.h"

#include "commands/box_reading.h"
#include "commands/number_text.h"
#include "commands/rounding.h"
#include "commands/run_acceptance.h"
#include "commands/run_inputs.h"
#include "model/optical.h"
#include "model/thermal.h"

namespace caldeor {

namespace {

constexpr int64_t kTemperatureSteps = 10;  // per K: shown to 0.1 K

}  // namespace

void RunCommand(TextBoxes& boxes, const ModelParameters& parameters, RunState& run,
                std::string_view separator) {
  const ThermalModel thermal(parameters);
  const OpticalModel optical(parameters);
  const auto show = [&](std::string_view control, Extended value) {
    boxes.SetText(control, FormatNumber(value, separator));
  };

  // The flux keeps the user's text unless a bound replaced it.
  const double typedJQ = ReadBox(boxes, "Edit4", separator);
  run.JQ = AcceptFlux(typedJQ);
  if (typedJQ < kFluxMin) show("Edit4", kFluxMin);
  if (typedJQ > kFluxMax) show("Edit4", kFluxMax);

  run.Ts = thermal.SurfaceTemperature(run.JQ);
  show("Edit5", Quantize(run.Ts, kTemperatureSteps));

  run.h = AcceptHeight(ReadBox(boxes, "Edit12", separator));
  show("Edit12", run.h);

  run.P = AcceptPressure(ReadBox(boxes, "Edit16", separator), parameters);
  show("Edit16", run.P);

  run.Th = thermal.HeightTemperature(run.h, run.JQ);

  // The angle is read only now, after the air temperature.
  run.Teta = AcceptAngle(ReadBox(boxes, "Edit17", separator));
  show("Edit17", run.Teta);

  run.nh = optical.RefractiveIndex(run.Th, run.P);
  run.ns = optical.RefractiveIndex(run.Ts, run.P);
  run.CosK = BeamCosine(run.Teta);
  run.ResultText = OutcomeSentence(DecideBeam(run.nh, run.CosK, run.ns));
  boxes.SetText("Label26", run.ResultText);
}

}  // namespace caldeor
