// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/kept_case.h"

#include "study/critical_angle_curve.h"
#include "study/parameter_file.h"
#include "study/set_case.h"
#include "study/text_reading.h"

namespace caldeor {

namespace {

constexpr int kProfileIntervals = 100;

}  // namespace

KeptCase StudyKeptCase(const std::string& set) {
  const ParameterFile file = ReadParameterFile(set);
  const SetCase inputs = ReadSetCase(file);
  KeptCase kept;
  kept.set = set;
  kept.parameters = file.parameters;
  const std::string height = RoundTripText(inputs.height);
  const std::string pressure = RoundTripText(inputs.pressure);
  kept.study = StudyCase(RoundTripText(inputs.flux), height, pressure, RoundTripText(inputs.angle),
                         file.parameters, inputs.wall);
  kept.path = BeamPath(kept.study, file.parameters);
  // The profile from the floor to a quarter above the beam, as the profile plot shows it.
  kept.profile =
      AirProfile(kept.study, file.parameters, kept.study.conditions.h * 1.25, kProfileIntervals);
  const CriticalAngleCurve curve =
      StudyCriticalAngleCurve(height, pressure, file.parameters, kMapIntervals);
  kept.curve = curve.points;
  return kept;
}

std::string KeptCaseLabel(std::size_t index) {
  // A ... Z, then AA, AB, ...: a base-26 numeral without a zero.
  std::string label;
  for (std::size_t n = index + 1; n > 0; n = (n - 1) / 26) {
    label.insert(label.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return label;
}

}  // namespace caldeor
