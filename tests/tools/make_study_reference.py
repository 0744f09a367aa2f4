#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values for tests/study: the critical angle of a pair of indices, from mpmath.

The verdict says "wall" when nh * CosK > ns, CosK being cos(Teta) times the extended value
nearest to 1 + 1e-14, that is 1 + 0x1684A * 2^-63. The critical angle solves
nh * cos(theta) * factor = ns exactly; here it is acos of the exact ratio at 60 digits, which
needs no care about cancellation. The indices are the doubles nearest to the decimal texts.

Run: python3 tests/tools/make_study_reference.py   (prints the C++ table rows)
"""

from mpmath import mp, mpf, acos

mp.dps = 60
FACTOR = 1 + mpf(0x1684A) / mpf(2) ** 63


def Double(text):
    with mp.workprec(53):
        return +mpf(text)


CASES = [
    ("equal indices", "1.0005", "1.0005"),
    ("a gap of one part in 1e12", "1.0005", "1.000499999999"),
    ("a gap of one part in 1e9", "1.00053", "1.00052999"),
    ("a wide gap", "1.0005", "1.0"),
    ("a gap of a few units in the last place", "1.0005", "1.0004999999999995"),
]

for name, nh_text, ns_text in CASES:
    nh, ns = Double(nh_text), Double(ns_text)
    theta = acos(ns / (nh * FACTOR))
    print('      {"%s", %s, %s, %s},' % (name, nh_text, ns_text, mp.nstr(theta, 17)))
