// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/parameter_file.h"

#include <array>
#include <utility>
#include <vector>

#include "commands/calibration_table.h"
#include "model/failure.h"
#include "study/parameter_names.h"
#include "study/shown_text.h"
#include "study/text_file.h"
#include "study/text_reading.h"
#include "study/wall_distance.h"

namespace caldeor {

namespace {

constexpr std::array<std::string_view, 5> kInputNames = {"flux", "height", "pressure", "angle",
                                                         "wall"};

bool IsInputName(std::string_view name) {
  for (const auto input : kInputNames) {
    if (input == name) return true;
  }
  return false;
}

std::string_view Trim(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A value read exactly as Change reads its box.
double ReadValue(std::string_view value) { return ReadText(value); }

// An input's text checked as the input takes it; a failure names the input.
void CheckInput(std::string_view name, std::string_view value, int lineNumber) {
  const auto refuse = [&](const std::string& message) {
    throw ParameterFileError(lineNumber, std::string(name) + ": " + message);
  };
  try {
    if (name == "wall") {
      ReadWallDistance(value);
    } else if (IsRangeText(value)) {
      std::vector<std::string_view> parts;
      for (size_t from = 0;;) {
        const size_t colon = value.find(':', from);
        parts.push_back(value.substr(from, colon - from));
        if (colon == std::string_view::npos) break;
        from = colon + 1;
      }
      if (parts.size() != 3) {
        refuse("'" + std::string(value) + "' is not a range START:STOP:STEP of three numbers");
      }
      for (const std::string_view part : parts) ReadValue(part);
    } else {
      ReadValue(value);
    }
  } catch (const Failure& failure) {
    refuse(failure.Message());
  }
}

}  // namespace

bool IsRangeText(std::string_view text) { return text.find(':') != std::string_view::npos; }

ParameterFileError::ParameterFileError(int line, const std::string& message)
    : std::runtime_error(ShownText(line > 0 ? "line " + std::to_string(line) + ": " + message
                                            : message)),
      line_(line) {}

bool SetParameter(ModelParameters& parameters, std::string_view name, std::string_view value) {
  const CalibrationEntry* parameter = FindParameter(name);
  if (parameter == nullptr) return false;
  parameters.*(parameter->member) = ReadText(value);
  return true;
}

ParameterFile ReadParameterFile(std::string_view text) {
  ParameterFile file;
  LoadDefaults(file.parameters);
  try {
    text = TextOfFile(text);
  } catch (const TextEncodingError& refused) {
    throw ParameterFileError(1, refused.what());
  }
  std::map<std::string, int, std::less<>> seen;  // name -> line
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
      line = line.substr(0, hash);
    }
    line = Trim(line);
    if (line.empty()) continue;

    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      throw ParameterFileError(lineNumber,
                               "expected name = value, found '" + std::string(line) + "'");
    }
    const std::string_view name = Trim(line.substr(0, equals));
    const std::string_view value = Trim(line.substr(equals + 1));
    if (name.empty()) throw ParameterFileError(lineNumber, "no name before '='");
    const bool isInput = IsInputName(name);
    if (FindParameter(name) == nullptr && !isInput) {
      throw ParameterFileError(lineNumber, "unknown name '" + std::string(name) + "'");
    }
    if (const auto previous = seen.find(name); previous != seen.end()) {
      throw ParameterFileError(lineNumber, "'" + std::string(name) + "' is already set on line " +
                                               std::to_string(previous->second));
    }
    seen.emplace(std::string(name), lineNumber);
    if (isInput) {
      CheckInput(name, value, lineNumber);
      file.inputs.emplace(std::string(name), std::string(value));
      file.inputLines.emplace(std::string(name), lineNumber);
      continue;
    }
    try {
      SetParameter(file.parameters, name, value);
    } catch (const Failure& failure) {
      throw ParameterFileError(lineNumber, std::string(name) + ": " + failure.Message());
    }
  }
  return file;
}

std::string WriteParameterFile(const ParameterFile& file) {
  std::string out = "# Caldeor parameter set\n";
  for (const auto& parameter : kCalibrationTable) {
    out += parameter.name;
    out += " = ";
    out += RoundTripText(file.parameters.*(parameter.member));
    out += '\n';
  }
  for (const auto name : kInputNames) {
    const auto found = file.inputs.find(name);
    if (found == file.inputs.end()) continue;
    if (found->second.find_first_of("#\r\n") != std::string::npos) {
      throw std::invalid_argument("the " + std::string(name) + " text holds '#' or a line end: '" +
                                  found->second + "'");
    }
    out += found->first + " = " + found->second + '\n';
  }
  for (const auto& [name, value] : file.inputs) {
    if (!IsInputName(name)) throw std::invalid_argument("unknown input name '" + name + "'");
  }
  return out;
}

}  // namespace caldeor
