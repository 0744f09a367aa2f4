// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/text_boxes.h"

class TForm2;
class TEdit;
class TLabel;

// The commands' view of the main window: the text of its edit boxes and labels, by name. The
// names map straight to the window's own control members, so a command's texts cost no search
// of the window's object tree. Naming a control the window does not have is a programming
// fault (std::logic_error).
class FormTextBoxes : public caldeor::TextBoxes {
 public:
  explicit FormTextBoxes(TForm2* form) : form_(form) {}

  std::string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::string_view text) override;

 private:
  TEdit* Edit(std::string_view control) const;
  TLabel* Label(std::string_view control) const;

  TForm2* form_;
};
