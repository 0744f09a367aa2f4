// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_text_boxes.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "ui/Unit2.h"

namespace {

// The controls whose texts the commands read or write, by their serial numbers: "Edit12" is
// kEdits[12].
constexpr TEdit* TForm2::*kEdits[] = {
    nullptr,         &TForm2::Edit1,  &TForm2::Edit2,  &TForm2::Edit3,  &TForm2::Edit4,
    &TForm2::Edit5,  &TForm2::Edit6,  &TForm2::Edit7,  &TForm2::Edit8,  &TForm2::Edit9,
    &TForm2::Edit10, &TForm2::Edit11, &TForm2::Edit12, &TForm2::Edit13, &TForm2::Edit14,
    &TForm2::Edit15, &TForm2::Edit16, &TForm2::Edit17, &TForm2::Edit18,
};
struct LabelEntry {
  int number;
  TLabel* TForm2::*member;
};
constexpr LabelEntry kLabels[] = {
    {22, &TForm2::Label22},
    {23, &TForm2::Label23},
    {26, &TForm2::Label26},
};

// The serial number after the class part of a control's name: ("Edit12", "Edit") -> 12, or 0.
int SerialNumber(std::string_view control, std::string_view kind) {
  if (control.size() <= kind.size() || control.size() > kind.size() + 2 ||
      control.substr(0, kind.size()) != kind || control[kind.size()] == '0') {
    return 0;
  }
  int number = 0;
  for (char c : control.substr(kind.size())) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number;
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A box's text in UTF-8. Boxes almost always hold ASCII, which is copied as it is, without the
// intermediate byte array of QString::toStdString.
std::string ToUtf8(const QString& text) {
  std::string bytes(static_cast<std::size_t>(text.size()), '\0');
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    if (unit >= 0x80) return text.toStdString();
    bytes[static_cast<std::size_t>(i)] = static_cast<char>(unit);
  }
  return bytes;
}

// Whether an ASCII text is already the box's text, decided without building a QString; false
// for any other text, which then takes the general path (where an equal text changes nothing
// either).
bool HoldsAscii(const QString& current, std::string_view text) {
  if (current.size() != static_cast<qsizetype>(text.size())) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80 || current[static_cast<qsizetype>(i)].unicode() != byte) return false;
  }
  return true;
}

[[noreturn]] void NoSuchBox(std::string_view control) {
  throw std::logic_error("the window has no text box " + std::string(control));
}

}  // namespace

TEdit* FormTextBoxes::Edit(std::string_view control) const {
  const int number = SerialNumber(control, "Edit");
  if (number <= 0 || number >= static_cast<int>(std::size(kEdits))) return nullptr;
  return form_->*kEdits[number];
}

TLabel* FormTextBoxes::Label(std::string_view control) const {
  const int number = SerialNumber(control, "Label");
  for (const LabelEntry& entry : kLabels) {
    if (entry.number == number) return form_->*entry.member;
  }
  return nullptr;
}

std::string FormTextBoxes::Text(std::string_view control) const {
  if (TEdit* edit = Edit(control)) return ToUtf8(edit->Text());
  if (TLabel* label = Label(control)) return ToUtf8(label->Caption());
  NoSuchBox(control);
}

void FormTextBoxes::SetText(std::string_view control, std::string_view text) {
  if (TEdit* edit = Edit(control)) {
    if (!HoldsAscii(edit->Text(), text)) edit->SetText(FromUtf8(text));
  } else if (TLabel* label = Label(control)) {
    if (!HoldsAscii(label->Caption(), text)) label->SetCaption(FromUtf8(text));
  } else {
    NoSuchBox(control);
  }
}
