#pragma once

#include <QWidget>

#include "commands/text_boxes.h"

// The commands' view of a window: the text of its edit boxes and labels, found by name.
// Naming a control the window does not have is a programming fault (std::logic_error).
class FormTextBoxes : public TextBoxes {
 public:
  explicit FormTextBoxes(QWidget* form) : form_(form) {}

  std::string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::string_view text) override;

 private:
  QWidget* Find(std::string_view control) const;

  QWidget* form_;
};
