#include "commands/calibration_commands.h"

#include "commands/box_reading.h"
#include "commands/number_text.h"
#include "model/thermal.h"

namespace {

// Each calibration box with the parameter it sets, in the order they are read, and the label
// that mirrors the box's text once it has been read.
struct CalibrationBox {
  const char* control;
  double ModelParameters::*member;
  const char* mirror;
};

constexpr CalibrationBox kCalibrationBoxes[] = {
    {"Edit1", &ModelParameters::T0, nullptr},      {"Edit3", &ModelParameters::alpha, nullptr},
    {"Edit2", &ModelParameters::hDa, nullptr},     {"Edit6", &ModelParameters::hAa, nullptr},
    {"Edit8", &ModelParameters::hDb, nullptr},     {"Edit7", &ModelParameters::hAb, nullptr},
    {"Edit13", &ModelParameters::a, nullptr},      {"Edit18", &ModelParameters::b, nullptr},
    {"Edit14", &ModelParameters::Pmin, "Label22"}, {"Edit15", &ModelParameters::Pmax, "Label23"},
};

}  // namespace

void ChangeCommand(TextBoxes& boxes, ModelParameters& parameters, std::string_view separator) {
  for (const CalibrationBox& box : kCalibrationBoxes) {
    parameters.*box.member = ReadBox(boxes, box.control, separator);
    if (box.mirror != nullptr) boxes.SetText(box.mirror, boxes.Text(box.control));
  }
}

void TestCommand(TextBoxes& boxes, const ModelParameters& parameters, std::string_view separator) {
  const double height = ReadBox(boxes, "Edit10", separator);
  const double flux = ReadBox(boxes, "Edit9", separator);
  const double temperature = ThermalModel(parameters).HeightTemperature(height, flux);
  boxes.SetText("Edit11", FormatNumber(temperature, separator));
}
