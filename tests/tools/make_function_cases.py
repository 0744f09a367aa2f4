#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Expected values of the correctly rounded functions in tests/model/extended_test.cpp.

Each argument is an extended value given as significand x 2^exponent; the result is the
function's exact value rounded to 64 bits, ties to even (mpmath at 300 bits, then rounded once
to 64), printed as a table row: function, argument, result (significand, exponent, top bit set).
"""
from mpmath import mp, mpf
import mpmath

ARGUMENTS = {
    "Exp": [(1, 0), (0x8000000000000000, -64), (0xA3D70A3D70A3D70A, -70),
            (-0x8000000000000000, -60), (0xB17217F7D1CF79AC, -63), (0x2C00, 0),
            (-0x2C00, 0)],
    "Cos": [(1, 0), (0xC90FDAA22168C235, -63), (0x8000000000000000, -70), (3, 0), (0x9C40, 0)],
    "Sqrt": [(2, 0), (3, 0), (0xCCCCCCCCCCCCCCCD, -67)],
    "Asin": [(0x8000000000000000, -64), (0xCCCCCCCCCCCCCCCD, -67), (0xFFFFFFFFFFFFFFFF, -64)],
    "Log": [(2, 0), (10, 0), (0xCCCCCCCCCCCCCCCD, -67), (0x9C40, 0)],
}

FUNCTIONS = {"Exp": mpmath.exp, "Cos": mpmath.cos, "Sqrt": mpmath.sqrt, "Asin": mpmath.asin,
             "Log": mpmath.log}


def round64(value):
    """(negative, significand, exponent) of value rounded to 64 bits, ties to even."""
    negative = value < 0
    value = abs(value)
    mp.prec = 64
    rounded = +value  # mpmath rounds to nearest, ties to even
    mp.prec = 300
    m, e = mpmath.frexp(rounded)  # rounded = m x 2^e, 0.5 <= m < 1
    significand = int(m * 2**64)
    return negative, significand, int(e) - 64


mp.prec = 300
for name, arguments in ARGUMENTS.items():
    for significand, exponent in arguments:
        x = mpf(significand) * mpf(2) ** exponent
        negative, m, e = round64(FUNCTIONS[name](x))
        sign = "-" if significand < 0 else ""
        print(f'      {{"{name}", {name}, {sign}Extended::Scaled(0x{abs(significand):X}u, {exponent}), '
              f'{"true" if negative else "false"}, 0x{m:016X}u, {e}}},')
