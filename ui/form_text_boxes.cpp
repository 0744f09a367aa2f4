// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_text_boxes.h"

#include <stdexcept>
#include <string>

#include "ui/Unit2.h"

namespace {

struct EditEntry {
  std::string_view name;
  TEdit* TForm2::*member;
};

struct LabelEntry {
  std::string_view name;
  TLabel* TForm2::*member;
};

// The controls whose texts the commands read or write.
constexpr EditEntry kEdits[] = {
    {"Edit1", &TForm2::Edit1},   {"Edit2", &TForm2::Edit2},   {"Edit3", &TForm2::Edit3},
    {"Edit4", &TForm2::Edit4},   {"Edit5", &TForm2::Edit5},   {"Edit6", &TForm2::Edit6},
    {"Edit7", &TForm2::Edit7},   {"Edit8", &TForm2::Edit8},   {"Edit9", &TForm2::Edit9},
    {"Edit10", &TForm2::Edit10}, {"Edit11", &TForm2::Edit11}, {"Edit12", &TForm2::Edit12},
    {"Edit13", &TForm2::Edit13}, {"Edit14", &TForm2::Edit14}, {"Edit15", &TForm2::Edit15},
    {"Edit16", &TForm2::Edit16}, {"Edit17", &TForm2::Edit17}, {"Edit18", &TForm2::Edit18},
};
constexpr LabelEntry kLabels[] = {
    {"Label22", &TForm2::Label22},
    {"Label23", &TForm2::Label23},
    {"Label26", &TForm2::Label26},
};

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

[[noreturn]] void NoSuchBox(std::string_view control) {
  throw std::logic_error("the window has no text box " + std::string(control));
}

}  // namespace

TEdit* FormTextBoxes::Edit(std::string_view control) const {
  for (const EditEntry& entry : kEdits) {
    if (entry.name == control) return form_->*entry.member;
  }
  return nullptr;
}

TLabel* FormTextBoxes::Label(std::string_view control) const {
  for (const LabelEntry& entry : kLabels) {
    if (entry.name == control) return form_->*entry.member;
  }
  return nullptr;
}

std::string FormTextBoxes::Text(std::string_view control) const {
  if (TEdit* edit = Edit(control)) return edit->Text().toStdString();
  if (TLabel* label = Label(control)) return label->Caption().toStdString();
  NoSuchBox(control);
}

void FormTextBoxes::SetText(std::string_view control, std::string_view text) {
  if (TEdit* edit = Edit(control)) {
    edit->SetText(FromUtf8(text));
  } else if (TLabel* label = Label(control)) {
    label->SetCaption(FromUtf8(text));
  } else {
    NoSuchBox(control);
  }
}
