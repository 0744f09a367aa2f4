// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "commands/text_boxes.h"

// Boxes kept in memory for the command tests: only the controls named at construction exist,
// so a command that touches any other control fails the test.
class MemoryTextBoxes : public caldeor::TextBoxes {
 public:
  MemoryTextBoxes(std::initializer_list<std::pair<const std::string, std::string>> texts);

  std::string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::string_view text) override;
  // A control that was not there before.
  void Add(std::string_view control, std::string_view text);

  const std::map<std::string, std::string, std::less<>>& All() const { return texts_; }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

// The boxes of the main page as the window first shows them.
MemoryTextBoxes MainPageBoxes();
// The same boxes, with the four inputs holding the given texts.
MemoryTextBoxes MainPageBoxes(std::string_view flux, std::string_view height,
                              std::string_view pressure, std::string_view angle);

// The calibration page's boxes holding the given texts, in the order of kCalibrationTable, with
// the two pressure-bound labels holding "old".
MemoryTextBoxes CalibrationBoxes(const std::string& T0, const std::string& alpha,
                                 const std::string& hDa, const std::string& hAa,
                                 const std::string& hDb, const std::string& hAb,
                                 const std::string& a, const std::string& b,
                                 const std::string& Pmin, const std::string& Pmax);
