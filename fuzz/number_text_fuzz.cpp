// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the number text conversions and checks what they promise, not only that they survive:
// - a text is either refused with exactly "'<text>' is not a valid floating point value", or
//   accepted; and it is accepted exactly when an independent matcher of the grammar says it is
//   well formed and its value lies inside the extended range;
// - any accepted value is written by FormatNumber as a text that reads back to a value written
//   the same way, and that text is itself well formed.
// - both arithmetic backends give the same value and the same text: each build compares its
//   result with MPFR's correctly rounded reading (64 bits, the x87 range) and MPFR's 15 digits,
//   laid out by a writer of its own.
// The first input byte picks the decimal separator ("," for a comma, "." otherwise); the
// rest is the text.
#include <mpfr.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "commands/number_text.h"

using namespace caldeor;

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

// The well-formed text in the form MPFR reads: no spaces, no "+", "." for the separator, and an
// exponent no larger than the text's length plus 100000, which changes no value's fate (MPFR
// misreads a huge negative exponent under a fraction as an overflow).
std::string CForm(std::string_view text, char separator) {
  std::string out;
  const unsigned long long bound = text.size() + 100000;
  unsigned long long exponent = 0;
  bool inExponent = false;
  for (char c : text) {
    if (c == ' ' || c == '+') continue;
    if (inExponent && c >= '0' && c <= '9') {
      if (exponent <= bound) exponent = exponent * 10 + static_cast<unsigned>(c - '0');
      continue;
    }
    if (c == 'e' || c == 'E') inExponent = true;
    out += c == separator ? '.' : c;
  }
  if (inExponent) out += std::to_string(exponent <= bound ? exponent : bound);
  return out;
}

// MPFR's reading of a well-formed text: 64 bits, ties to even, the x87 range and subnormals.
// Returns false beyond the range.
bool ReferenceValue(const std::string& cForm, ExtendedParts& parts) {
  mpfr_set_emin(-16444);  // 0.1b x 2^-16444 is the smallest subnormal, 2^-16445
  mpfr_set_emax(16384);
  mpfr_t x;
  mpfr_init2(x, 64);
  const int ternary = mpfr_strtofr(x, cForm.c_str(), nullptr, 10, MPFR_RNDN);
  mpfr_subnormalize(x, ternary, MPFR_RNDN);
  parts = ExtendedParts{};
  const bool finite = !mpfr_inf_p(x);
  parts.negative = mpfr_signbit(x) != 0;
  if (finite && !mpfr_zero_p(x)) {
    mpz_t m;
    mpz_init(m);
    const mpfr_exp_t e = mpfr_get_z_2exp(m, x);  // x = m x 2^e, m with 64 bits
    mpz_abs(m, m);
    parts.significand = 0;
    for (int bit = 63; bit >= 0; --bit) {
      parts.significand = parts.significand << 1 | (mpz_tstbit(m, static_cast<mp_bitcnt_t>(bit)) ? 1u : 0u);
    }
    parts.exponent = static_cast<int>(e);
    mpz_clear(m);
  }
  mpfr_clear(x);
  return finite;
}

// The text of a nonzero value from MPFR's 15 correctly rounded digits, by the writer's rules:
// fixed notation for 1E-4 <= |x| < 1E15, "d.dddE<exp>" otherwise, trailing zeros dropped.
std::string ReferenceText(const std::string& cForm, const std::string& separator) {
  mpfr_set_emin(-16444);
  mpfr_set_emax(16384);
  mpfr_t x;
  mpfr_init2(x, 64);
  mpfr_subnormalize(x, mpfr_strtofr(x, cForm.c_str(), nullptr, 10, MPFR_RNDN), MPFR_RNDN);
  if (mpfr_zero_p(x)) {
    mpfr_clear(x);
    return "0";
  }
  char digits[32];
  mpfr_exp_t point = 0;  // |x| = 0.d1d2... x 10^point
  mpfr_get_str(digits, &point, 10, 15, x, MPFR_RNDN);
  mpfr_clear(x);
  std::string d = digits;
  std::string out;
  if (d[0] == '-') {
    out = "-";
    d.erase(0, 1);
  }
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  const long p = static_cast<long>(point);
  if (p >= -3 && p <= 15) {
    if (p <= 0) return out + "0" + separator + std::string(static_cast<size_t>(-p), '0') + d;
    const auto whole = static_cast<size_t>(p);
    if (d.size() <= whole) return out + d + std::string(whole - d.size(), '0');
    return out + d.substr(0, whole) + separator + d.substr(whole);
  }
  out += d.substr(0, 1);
  if (d.size() > 1) out += separator + d.substr(1);
  return out + "E" + std::to_string(p - 1);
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
  if (shape.wellFormed) {
    const std::string cForm = CForm(text, separator[0]);
    ExtendedParts reference;
    if (ReferenceValue(cForm, reference) != accepted) {
      Violation(accepted ? "accepted a number MPFR finds beyond the range"
                         : "refused a number MPFR reads",
                text);
    }
    if (accepted) {
      const ExtendedParts parts = Decompose(value);
      if (parts.significand != reference.significand ||
          (parts.significand != 0 &&
           (parts.negative != reference.negative || parts.exponent != reference.exponent))) {
        Violation("read other bits than MPFR", text);
      }
      if (FormatNumber(value, separator) != ReferenceText(cForm, separator)) {
        Violation("wrote another text than MPFR's digits give", text);
      }
    }
  }
  if (!accepted) return 0;

  const std::string written = FormatNumber(value, separator);
  if (!Match(written, separator[0]).wellFormed) Violation("wrote a text it cannot read", written);
  const std::string rewritten = FormatNumber(ParseNumber(written, separator), separator);
  if (rewritten != written) Violation("formatted text does not read back the same", written);
  return 0;
}
