// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit2.h"

#include "commands/calibration_commands.h"
#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "commands/run_command.h"
#include "platform/TApplication.h"
#include "ui/form_text_boxes.h"

using caldeor::CalibrationEntry;
using caldeor::ChangeCommand;
using caldeor::FormatNumber;
using caldeor::kCalibrationTable;
using caldeor::ModelParameters;
using caldeor::RunCommand;
using caldeor::RunState;
using caldeor::TestCommand;

TForm2* Form2 = nullptr;
ModelParameters Parameters;
RunState LastRun;

namespace {

std::string Separator() { return Application->DecimalSeparator().toStdString(); }

}  // namespace

void TForm2::FormCreate() {
  // Each default is assigned and shown at once, in the table's order; a pressure bound's label
  // repeats its box as soon as the box is shown.
  FormTextBoxes boxes(this);
  const std::string separator = Separator();
  for (const CalibrationEntry& entry : kCalibrationTable) {
    Parameters.*entry.member = entry.defaultValue;
    boxes.SetText(entry.control, FormatNumber(Parameters.*entry.member, separator));
    if (entry.mirror != nullptr) boxes.SetText(entry.mirror, boxes.Text(entry.control));
  }
}

void TForm2::BitBtn1Click() {
  FormTextBoxes boxes(this);
  RunCommand(boxes, Parameters, LastRun, Separator());
}

void TForm2::BitBtn2Click() {
  FormTextBoxes boxes(this);
  TestCommand(boxes, Parameters, Separator());
}

void TForm2::BitBtn3Click() {
  FormTextBoxes boxes(this);
  ChangeCommand(boxes, Parameters, Separator());
}
