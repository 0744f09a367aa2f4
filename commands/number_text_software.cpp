// SPDX-License-Identifier: GPL-3.0-or-later
// The software backend's number text: MPFR's correctly rounded conversions, which read "." in
// any locale.
#include <cstdint>
#include <string>

#include "commands/number_text_digits.h"
#include "model/failure.h"

namespace caldeor {

namespace {

// The number in the C form MPFR reads, "-12.5e3". An exponent far beyond the digits' reach
// gives 0 or an overflow whatever its size; it is written smaller, as MPFR reads a huge one
// under a fraction as an overflow even when it is negative.
std::string CForm(const ScannedNumber& number) {
  std::string text;
  text.reserve(number.DigitCount() + 16);
  if (number.negative) text += '-';
  text += number.integer;
  if (!number.fraction.empty()) {
    text += '.';
    text += number.fraction;
  }
  if (number.hasExponent) {
    const auto bound = static_cast<std::int64_t>(number.DigitCount()) + 100000;
    const std::int64_t magnitude = number.exponent < 0 ? -number.exponent : number.exponent;
    text += number.exponent < 0 ? "e-" : "e";
    text += std::to_string(magnitude <= bound ? magnitude : bound);
  }
  return text;
}

}  // namespace

bool ReadExactly(const ScannedNumber& number, Extended& value) {
  const std::string text = CForm(number);
  try {
    value = Extended::Rounded(
        [&text](mpfr_ptr r) { return mpfr_strtofr(r, text.c_str(), nullptr, 10, MPFR_RNDN); });
  } catch (const OverflowError&) {
    return false;
  }
  return true;
}

DecimalDigits GeneralDigits(Extended x) {
  mpfr_t view;
  x.View(view);
  mpfr_t magnitude;
  mpfr_custom_init_set(magnitude, MPFR_REGULAR_KIND, mpfr_get_exp(view), Extended::kPrecision,
                       mpfr_custom_get_significand(view));
  char buffer[20];  // 15 digits, a sign and the terminator, with room to spare
  mpfr_exp_t exponent = 0;
  mpfr_get_str(buffer, &exponent, 10, 15, magnitude, MPFR_RNDN);
  unsigned long long q = 0;
  for (int i = 0; i < 15; ++i) q = q * 10 + static_cast<unsigned long long>(buffer[i] - '0');
  DecimalDigits out;
  DigitsFromInteger(q, static_cast<int>(exponent), out);
  return out;
}

}  // namespace caldeor
