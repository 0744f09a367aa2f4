#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Expected values of tests/commands/decimal_reader_test.cpp, from exact rational arithmetic.

Each text is rounded to the nearest value with a 64-bit significand, ties to even, in the x87
range (smallest subnormal 2^-16445, largest finite (2^64 - 1) x 2^16320). Prints the table rows:
text, then "beyond" or the sign, significand (top bit set) and binary exponent.
"""
from fractions import Fraction

TEXTS = [
    "0.1", "-0.1", "1", "2", "0.5", "306.3", "0.012345678", "340.55407448581234",
    "123456789012345678901234567890",
    # 1 + 2^-64 exactly and on either side of it: the tie goes to the even 1.
    "1.0000000000000000000542101086242752217003726400434970855712890625",
    "1.0000000000000000000542101086242752217003726400434970855712890626",
    "1.0000000000000000000542101086242752217003726400434970855712890624",
    # 1 + 3 x 2^-64, a tie that goes up to the even significand.
    "1.0000000000000000001626303258728256651011179201304912567138671875",
    "18446744073709551615", "18446744073709551616", "18446744073709551617",
    "36893488147419103231",  # 2^65 - 1: up to 2^65
    "1e400", "1e-400", "1.18973149535723176502e4932", "1.18973149535723176508e4932",
    "1.2e4932", "1e4933",
    "3.3621031431120935063e-4932",  # the smallest normal, about
    "3.6451995318824746025e-4951",  # the smallest subnormal, about
    "1.8225997659412373012e-4951",  # half of it: a tie that goes to zero
    "1.8225997659412373013e-4951",  # just above half of it: the smallest subnormal
    "1e-4951", "1e-5000", "5e-4951",
    "0.0000000000000000000000000000001234e30",
    "12345678901234567890123456789012345678901234567890e-40",
]

MIN_EXPONENT = -16445  # the weight of the last bit of a subnormal
LARGEST = Fraction((1 << 64) - 1) * Fraction(2) ** 16320


def text_value(text):
    sign = -1 if text.startswith("-") else 1
    body = text.lstrip("-")
    mantissa, _, exponent = body.partition("e")
    whole, _, fraction = mantissa.partition(".")
    digits = int(whole + fraction) if (whole + fraction) else 0
    power = int(exponent or 0) - len(fraction)
    return sign, Fraction(digits) * Fraction(10) ** power


def nearest(value):
    """(significand, exponent) of the nearest extended value of a positive value, or None."""
    e = value.numerator.bit_length() - value.denominator.bit_length()
    while Fraction(2) ** e > value:
        e -= 1
    while Fraction(2) ** (e + 1) <= value:
        e += 1
    lowest = max(e - 63, MIN_EXPONENT)
    scaled = value / Fraction(2) ** lowest
    m = scaled.numerator // scaled.denominator
    rest = scaled - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m % 2 == 1):
        m += 1
    if m == 0:
        return (0, 0)
    if m == 1 << 64:  # rounding carried into a new bit
        m >>= 1
        lowest += 1
    if m * Fraction(2) ** lowest > LARGEST:
        return None
    while m < 1 << 63:
        m <<= 1
        lowest -= 1
    return (m, lowest)


for text in TEXTS:
    sign, value = text_value(text)
    result = nearest(value)
    if result is None:
        print(f'      {{"{text}", true, false, 0, 0}},')
    else:
        m, e = result
        negative = "true" if sign < 0 else "false"
        print(f'      {{"{text}", false, {negative}, 0x{m:016X}u, {e}}},')
