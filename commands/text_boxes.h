// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace caldeor {

// What the commands see of the window: the text of an edit box or the caption of a label,
// addressed by the control's name ("Edit4", "Label26"). The window's controls implement it; the
// tests keep the texts in memory.
class TextBoxes {
 public:
  virtual ~TextBoxes() = default;
  virtual std::string Text(std::string_view control) const = 0;
  virtual void SetText(std::string_view control, std::string_view text) = 0;
};

}  // namespace caldeor
