// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/memory_text_boxes.h"

#include <iterator>
#include <stdexcept>

#include "commands/calibration_table.h"

using namespace caldeor;

MemoryTextBoxes::MemoryTextBoxes(
    std::initializer_list<std::pair<const std::string, std::string>> texts)
    : texts_(texts) {}

std::string MemoryTextBoxes::Text(std::string_view control) const {
  const auto found = texts_.find(control);
  if (found == texts_.end()) throw std::logic_error("no control " + std::string(control));
  return found->second;
}

void MemoryTextBoxes::Add(std::string_view control, std::string_view text) {
  texts_.emplace(std::string(control), std::string(text));
}

void MemoryTextBoxes::SetText(std::string_view control, std::string_view text) {
  const auto found = texts_.find(control);
  if (found == texts_.end()) throw std::logic_error("no control " + std::string(control));
  found->second = std::string(text);
}

MemoryTextBoxes MainPageBoxes() {
  return {{"Edit4", "0"},  {"Edit12", "1"}, {"Edit16", "1"},
          {"Edit17", "0"}, {"Edit5", ""},   {"Label26", ""}};
}

MemoryTextBoxes MainPageBoxes(std::string_view flux, std::string_view height,
                              std::string_view pressure, std::string_view angle) {
  MemoryTextBoxes boxes = MainPageBoxes();
  boxes.SetText("Edit4", flux);
  boxes.SetText("Edit12", height);
  boxes.SetText("Edit16", pressure);
  boxes.SetText("Edit17", angle);
  return boxes;
}

MemoryTextBoxes CalibrationBoxes(const std::string& T0, const std::string& alpha,
                                 const std::string& hDa, const std::string& hAa,
                                 const std::string& hDb, const std::string& hAb,
                                 const std::string& a, const std::string& b,
                                 const std::string& Pmin, const std::string& Pmax) {
  // The texts come in the table's order; the boxes and labels are the table's own.
  const std::string* const texts[] = {&T0, &alpha, &hDa, &hAa, &hDb, &hAb, &a, &b, &Pmin, &Pmax};
  static_assert(std::size(texts) == std::size(kCalibrationTable));
  MemoryTextBoxes boxes{};
  for (size_t i = 0; i < std::size(kCalibrationTable); ++i) {
    boxes.Add(kCalibrationTable[i].control, *texts[i]);
    if (kCalibrationTable[i].mirror != nullptr) boxes.Add(kCalibrationTable[i].mirror, "old");
  }
  return boxes;
}
