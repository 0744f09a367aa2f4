// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/calibration_commands.h"

#include "commands/box_reading.h"
#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "model/thermal.h"

namespace caldeor {

void ChangeCommand(TextBoxes& boxes, ModelParameters& parameters, std::string_view separator) {
  for (const CalibrationEntry& entry : kCalibrationTable) {
    parameters.*entry.member = ReadBox(boxes, entry.control, separator);
    if (entry.mirror != nullptr) boxes.SetText(entry.mirror, boxes.Text(entry.control));
  }
}

void TestCommand(TextBoxes& boxes, const ModelParameters& parameters, std::string_view separator) {
  const double height = ReadBox(boxes, "Edit10", separator);
  const double flux = ReadBox(boxes, "Edit9", separator);
  const double temperature = ThermalModel(parameters).HeightTemperature(height, flux);
  boxes.SetText("Edit11", FormatNumber(temperature, separator));
}

}  // namespace caldeor
