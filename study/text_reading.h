// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "commands/text_boxes.h"

namespace caldeor {

// A number text read as a command reads its box: through ReadBox itself, with "." as the
// separator, so the study and the parameter files fail exactly where a Run or Change would.
//   ReadText(" 12.5 ") -> 12.5;  ReadText("abc") -> ConversionError;  ReadText("1E400") ->
//   OverflowError.
double ReadText(std::string_view text);

// The shortest decimal text that ReadText turns back into value bit for bit, without an
// exponent from 1e-4 to below 1e17: "306.324", "250000", "0.0004", "1e-05", "1e+17"; where the
// reader's detour through the extended type would round the shortest text otherwise, more digits,
// up to the exact expansion. A value that is not finite gives "nan", "inf" or "-inf", which
// ReadText refuses as a Run refuses them.
std::string RoundTripText(double value);

// A number as ReadText reads RoundTripText(value): the value itself when it is finite, which
// RoundTripText promises to read back bit for bit, without writing the text; the reading's own
// ConversionError ("'nan' is not a valid floating point value") otherwise.
//   ReadValue(0.1) -> 0.1;  ReadValue(NaN) -> ConversionError.
double ReadValue(double value);

// One box holding a given text, for handing a text to a command's own reading.
class OneTextBox : public TextBoxes {
 public:
  explicit OneTextBox(std::string_view text) : text_(text) {}
  std::string Text(std::string_view) const override { return std::string(text_); }
  void SetText(std::string_view, std::string_view text) override { text_ = text; }

 private:
  std::string_view text_;
};

}  // namespace caldeor
