#include "ui/Unit2.h"

#include "commands/calibration_commands.h"
#include "commands/number_text.h"
#include "commands/run_command.h"
#include "platform/TApplication.h"
#include "ui/form_text_boxes.h"

TForm2* Form2 = nullptr;
ModelParameters Parameters;
RunState LastRun;

namespace {

std::string Separator() { return Application->DecimalSeparator().toStdString(); }

}  // namespace

void TForm2::FormCreate() {
  // Each default is assigned and shown at once, in the order of the table.
  TEdit* const boxes[] = {Edit1, Edit3, Edit2, Edit6, Edit8, Edit7, Edit13, Edit18, Edit14, Edit15};
  const std::string separator = Separator();
  for (size_t i = 0; i < std::size(kParameterDefaults); ++i) {
    const ParameterDefault& entry = kParameterDefaults[i];
    Parameters.*entry.member = entry.value;
    boxes[i]->SetText(QString::fromStdString(FormatNumber(Parameters.*entry.member, separator)));
  }
  Label22->SetCaption(Edit14->Text());
  Label23->SetCaption(Edit15->Text());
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
