// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace caldeor {

// A failure abandons the command that meets it; its message goes to the error box as it stands.
// Message() keeps every byte, even a NUL that the user's text brought in, where what() stops.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message) : std::runtime_error(message), message_(message) {}

  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

// 0/0 and integer conversions beyond the 64-bit range.
class InvalidOperationError : public Failure {
 public:
  InvalidOperationError() : Failure("Invalid floating point operation") {}
};

// x/0 for any x other than 0.
class DivisionByZeroError : public Failure {
 public:
  DivisionByZeroError() : Failure("Floating point division by zero") {}
};

// A result beyond the extended range, or an extended value too large to be stored as a double.
class OverflowError : public Failure {
 public:
  OverflowError() : Failure("Floating point overflow") {}
};

}  // namespace caldeor
