// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>

namespace caldeor {

// std::to_chars for a double, the same characters on every standard library: its own where it
// has one, else the fallback below (libc++ 13, emscripten's, has only the integer to_chars).
//   DoubleToChars(b, e, 0.1, std::chars_format::scientific) writes "1e-01";
//   DoubleToChars(b, e, 0.1, std::chars_format::general, 17) writes "0.10000000000000001".
//   DoubleToChars(b, e, 1e-5) writes "1e-05", the shorter of fixed and scientific (fixed where
//   both have as many characters).
std::to_chars_result DoubleToChars(char* first, char* last, double value);
std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format);
std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format,
                                   int precision);

namespace detail {

// The fallback, built everywhere so that its test compares it with the standard library's:
// printf's correctly rounded digits in the C locale, the fewest that read back (strtod) for the
// shortest form, and to_chars' choice of form for general (fixed for exponents -4 to 5).
// Formats fixed, scientific and general; not hex.
std::to_chars_result FallbackDoubleToChars(char* first, char* last, double value);
std::to_chars_result FallbackDoubleToChars(char* first, char* last, double value,
                                           std::chars_format format);
std::to_chars_result FallbackDoubleToChars(char* first, char* last, double value,
                                           std::chars_format format, int precision);

}  // namespace detail

}  // namespace caldeor
