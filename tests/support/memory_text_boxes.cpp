#include "support/memory_text_boxes.h"

#include <stdexcept>

MemoryTextBoxes::MemoryTextBoxes(
    std::initializer_list<std::pair<const std::string, std::string>> texts)
    : texts_(texts) {}

std::string MemoryTextBoxes::Text(std::string_view control) const {
  const auto found = texts_.find(control);
  if (found == texts_.end()) throw std::logic_error("no control " + std::string(control));
  return found->second;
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

MemoryTextBoxes CalibrationBoxes(const std::string& T0, const std::string& alpha,
                                 const std::string& hDa, const std::string& hAa,
                                 const std::string& hDb, const std::string& hAb,
                                 const std::string& a, const std::string& b,
                                 const std::string& Pmin, const std::string& Pmax) {
  return {{"Edit1", T0},    {"Edit3", alpha}, {"Edit2", hDa},     {"Edit6", hAa},
          {"Edit8", hDb},   {"Edit7", hAb},   {"Edit13", a},      {"Edit18", b},
          {"Edit14", Pmin}, {"Edit15", Pmax}, {"Label22", "old"}, {"Label23", "old"}};
}
