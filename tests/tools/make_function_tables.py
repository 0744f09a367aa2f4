#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the constants of the core's exponential and cosine: model/exp2_table.h, the
exponential's table of 2^(j/4096), and model/function_tables.h, every other constant.

Every constant is an integer, the value of a real number scaled by a power of two and rounded
to nearest, computed here with mpmath at 18,000 bits (the 2/pi table holds 17,408 of them; every other
constant has at most 256). The program computes none of them itself.

Run: python3 tests/tools/make_function_tables.py model
With --check MODEL_DIR it writes nothing and fails unless both files are exactly what it would
write, as the test function_tables_match_their_generator runs it.
"""

import os
import sys

from mpmath import mp, mpf
import mpmath

mp.prec = 18000  # the 2/pi table needs 17,408 bits


def Scaled(x, bits):
    """round(x * 2^bits) as an integer."""
    return int(mpmath.nint(x * mpf(2) ** bits))


def ScaledAt512Bits(value, bits):
    """round(value() * 2^bits) for 0 < value() < 2, computed at 512 bits (18,000 would take long
    for a table of thousands): value() * 2^bits then errs by far less than 2^(bits - 400), and
    the rounding is checked to be decided by more than that."""
    with mp.workprec(512):
        scaled = value() * mpf(2) ** bits
        rounded = int(mpmath.nint(scaled))
        assert abs(abs(scaled - rounded) - mpf(1) / 2) > mpf(2) ** (bits - 400), scaled
    return rounded


def Words(value, count):
    """value as count 64-bit words, least significant first."""
    assert 0 <= value < 1 << (64 * count), value
    return [(value >> (64 * i)) & (2**64 - 1) for i in range(count)]


def U128(value):
    low, high = Words(value, 2)
    return "MakeU128(0x%016XU, 0x%016XU)" % (high, low)


def U256(value):
    words = Words(value, 4)
    return "{{0x%016XU, 0x%016XU, 0x%016XU, 0x%016XU}}" % tuple(words)


def Header(out, precision, includes):
    add = out.append
    add("// SPDX-License-Identifier: GPL-3.0-or-later")
    add("// Made by tests/tools/make_function_tables.py (mpmath at %s); do not edit." % precision)
    add("#pragma once")
    add("")
    for include in includes:
        add(include)
        add("")
    add("namespace caldeor::function_tables {")
    add("")


def Exp2TableLines():
    out = []
    Header(out, "512 bits", ['#include "model/wide_integer.h"'])
    add = out.append
    add("// 2^(j/4096) x 2^127, j = 0 ... 4095.")
    add("inline constexpr U128 kExp2[4096] = {")
    for j in range(4096):
        add("    %s," % U128(ScaledAt512Bits(lambda: mpf(2) ** (mpf(j) / 4096), 127)))
    add("};")
    add("")
    add("}  // namespace caldeor::function_tables")
    return out


def ConstantLines():
    out = []
    Header(out, "18,000 bits", ["#include <cstdint>", '#include "model/wide_integer.h"'])
    add = out.append
    ln2 = mpmath.log(2)
    add("// ln 2 / 4096 x 2^140.")
    add("inline constexpr U128 kLn2Over4096 = %s;" % U128(Scaled(ln2 / 4096, 140)))
    add("// 4096 / ln 2 x 2^50.")
    add("inline constexpr std::uint64_t k4096OverLn2 = 0x%016XU;" % Scaled(4096 / ln2, 50))
    add("// 1/n! x 2^66, 2^68, 2^70, 2^73, 2^76, n = 3 ... 7.")
    add("inline constexpr std::uint64_t kExpTailCoefficients[5] = {")
    for n, bits in zip(range(3, 8), (66, 68, 70, 73, 76)):
        add("    0x%016XU," % Scaled(1 / mpmath.factorial(n), bits))
    add("};")
    add("// ln 2 x 2^256.")
    add("inline constexpr U256 kLn2 = %s;" % U256(Scaled(ln2, 256)))
    add("// 1/ln 2 x 2^62.")
    add("inline constexpr std::uint64_t kInverseLn2 = 0x%016XU;" % Scaled(1 / ln2, 62))
    add("")
    add("// 1/(2n)! x 2^128 and 1/(2n+1)! x 2^128, n = 1 ... 17.")
    add("inline constexpr U128 kCosCoefficients[17] = {")
    for n in range(1, 18):
        add("    %s," % U128(Scaled(1 / mpmath.factorial(2 * n), 128)))
    add("};")
    add("inline constexpr U128 kSinCoefficients[17] = {")
    for n in range(1, 18):
        add("    %s," % U128(Scaled(1 / mpmath.factorial(2 * n + 1), 128)))
    add("};")
    add("// The cosine of |x| < 2^-4: 1/4! x 2^132, and 1/(2n+6)! x 2^(73 - 8n), n = 0 ... 4.")
    add("inline constexpr U128 kCosSmallLeading = %s;" % U128(Scaled(1 / mpmath.factorial(4), 132)))
    add("inline constexpr std::uint64_t kCosSmallTail[5] = {")
    for n in range(5):
        add("    0x%016XU," % Scaled(1 / mpmath.factorial(2 * n + 6), 73 - 8 * n))
    add("};")
    add("// pi/2 x 2^127 and x 2^255.")
    add("inline constexpr U128 kHalfPi = %s;" % U128(Scaled(mpmath.pi / 2, 127)))
    add("inline constexpr U256 kHalfPiWide = %s;" % U256(Scaled(mpmath.pi / 2, 255)))
    words = 272
    two_over_pi = int(mpmath.floor(2 / mpmath.pi * mpf(2) ** (64 * words)))
    add("// The bits of 2/pi after the binary point, 64 at a time, the first word first:")
    add("// word w holds the bits of weight 2^-(64w + 1) ... 2^-(64w + 64).")
    add("inline constexpr std::uint64_t kTwoOverPi[%d] = {" % words)
    digits = ["0x%016XU" % ((two_over_pi >> (64 * (words - 1 - w))) & (2**64 - 1))
              for w in range(words)]
    for first in range(0, words, 4):
        add("    " + ", ".join(digits[first:first + 4]) + ",")
    add("};")
    add("")
    add("}  // namespace caldeor::function_tables")
    return out


FILES = {"exp2_table.h": Exp2TableLines, "function_tables.h": ConstantLines}


def main():
    check = len(sys.argv) == 3 and sys.argv[1] == "--check"
    if not check and len(sys.argv) != 2:
        print("usage: make_function_tables.py [--check] MODEL_DIR", file=sys.stderr)
        return 2
    folder = sys.argv[-1]
    failed = 0
    for name, lines in FILES.items():
        text = "\n".join(lines()) + "\n"
        path = os.path.join(folder, name)
        if check:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    print(path, "is not what tests/tools/make_function_tables.py makes")
                    failed = 1
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    return failed


if __name__ == "__main__":
    sys.exit(main())
