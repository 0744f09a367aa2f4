// Fuzzes the number text conversions and checks what they promise, not only that they survive:
// - a text is either refused with exactly "'<text>' is not a valid floating point value", or
//   accepted; and it is accepted exactly when an independent matcher of the grammar says it is
//   well formed and its value lies inside the extended range;
// - any accepted value is written by FormatNumber as a text that reads back to a value written
//   the same way, and that text is itself well formed.
// The first input byte picks the decimal separator ("," for a comma, "." otherwise); the
// rest is the text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "commands/number_text.h"

namespace {

[[noreturn]] void Violation(const char* what, std::string_view text) {
  std::fprintf(stderr, "property violated: %s for text of %zu bytes: '%.*s'\n", what, text.size(),
               static_cast<int>(text.size() < 200 ? text.size() : 200), text.data());
  std::abort();
}

// The grammar as a state machine, written apart from the reader:
// spaces* sign? (digits+ (sep digits*)? | sep digits+) ([eE] sign? digits+)? spaces*
enum State { kStart, kSign, kInteger, kSeparator, kFraction, kE, kESign, kExponent, kTrail, kBad };

struct Shape {
  bool wellFormed = false;
  long long decimalExponent = 0;  // of the leading significant digit; 0 for a zero value
  bool zero = true;
};

Shape Match(std::string_view text, char separator) {
  Shape shape;
  State state = kStart;
  long long integerDigits = 0;
  long long fractionZeros = 0;
  bool significant = false;
  long long exponent = 0;
  bool exponentNegative = false;
  for (char c : text) {
    const bool digit = c >= '0' && c <= '9';
    switch (state) {
      case kStart:
        state = c == ' '                 ? kStart
                : (c == '+' || c == '-') ? kSign
                : digit                  ? kInteger
                : c == separator         ? kSeparator
                                         : kBad;
        break;
      case kSign:
        state = digit ? kInteger : c == separator ? kSeparator : kBad;
        break;
      case kInteger:
        state = digit                    ? kInteger
                : c == separator         ? kFraction
                : (c == 'e' || c == 'E') ? kE
                : c == ' '               ? kTrail
                                         : kBad;
        break;
      case kSeparator:  // a separator with no digit before it needs one after it
        state = digit ? kFraction : kBad;
        break;
      case kFraction:
        state = digit ? kFraction : (c == 'e' || c == 'E') ? kE : c == ' ' ? kTrail : kBad;
        break;
      case kE:
        state = (c == '+' || c == '-') ? kESign : digit ? kExponent : kBad;
        break;
      case kESign:
        state = digit ? kExponent : kBad;
        break;
      case kExponent:
        state = digit ? kExponent : c == ' ' ? kTrail : kBad;
        break;
      case kTrail:
        state = c == ' ' ? kTrail : kBad;
        break;
      case kBad:
        break;
    }
    if (state == kBad) return shape;
    if (digit && state == kInteger) {
      if (significant || c != '0') {
        significant = true;
        ++integerDigits;
      }
    } else if (digit && state == kFraction) {
      if (!significant && c == '0') ++fractionZeros;
      if (c != '0') significant = true;
    } else if (state == kESign) {
      exponentNegative = c == '-';
    } else if (digit && state == kExponent && exponent < 1000000000) {
      exponent = exponent * 10 + (c - '0');
    }
  }
  shape.wellFormed =
      state == kInteger || state == kFraction || state == kExponent || state == kTrail;
  shape.zero = !significant;
  const long long lead = integerDigits > 0 ? integerDigits : -fractionZeros;
  shape.decimalExponent = lead + (exponentNegative ? -exponent : exponent);
  return shape;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string separator = data[0] == ',' ? "," : ".";
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const Shape shape = Match(text, separator[0]);

  bool accepted = false;
  Extended value;
  try {
    value = ParseNumber(text, separator);
    accepted = true;
  } catch (const ConversionError& error) {
    if (error.Message() != "'" + text + "' is not a valid floating point value") {
      Violation("wrong refusal message", text);
    }
  } catch (...) {
    Violation("a failure other than ConversionError", text);
  }

  // The extended range ends near 0.119e4933; close to that either answer may be right.
  const bool surelyInRange = shape.zero || shape.decimalExponent <= 4932;
  const bool surelyOutOfRange = !shape.zero && shape.decimalExponent >= 4934;
  if (accepted && !shape.wellFormed) Violation("accepted a text outside the grammar", text);
  if (!accepted && shape.wellFormed && surelyInRange) Violation("refused a valid number", text);
  if (accepted && surelyOutOfRange) Violation("accepted a number beyond the range", text);
  if (!accepted) return 0;

  const std::string written = FormatNumber(value, separator);
  if (!Match(written, separator[0]).wellFormed) Violation("wrote a text it cannot read", written);
  const std::string rewritten = FormatNumber(ParseNumber(written, separator), separator);
  if (rewritten != written) Violation("formatted text does not read back the same", written);
  return 0;
}
