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


# Turning heights and distances of a few beams, from the stored values a Run leaves for the
# texts (as hex; where the study holds exactly these, the tests compare with the table): the
# turning point by bisection at 60 digits, the distance by mpmath's quadrature of
# C / sqrt(n^2 - C^2) with z = z_end + u^2.
T0, ALPHA, HDA, HAA, HDB, HAB, A_, B_ = (mpf(float(x)) for x in (
    "306.324", "2.5732", "0.032", "430", "0.193", "48", "0.1321", "0.03283"))

BEAMS = [
    # flux, height, pressure, angle, z0, nh, CosK
    ("500", "0.05", "1", "0.00001", "0x1.0d76b84p-5", "0x1.001d3a6b51e9dp+0",
     "0x1.ffffffff92122p-1"),
    ("1000", "0.002", "1", "0.00001", "0x1.ddbd9ap-8", "0x1.00100b1f89cdcp+0",
     "0x1.ffffffff92122p-1"),
    ("100", "2", "1", "0.00001", "0x1.d25c142p-4", "0x1.0023491c5f5b6p+0",
     "0x1.ffffffff92122p-1"),
    ("1000", "2", "2", "0.00002", "0x1.ddbd9ap-8", "0x1.00549e558a4dp+0",
     "0x1.fffffffe4837ap-1"),
    ("500", "0.005", "1", "0.003", "0x1.0d76b84p-5", "0x1.0016a4c316578p+0",
     "0x1.ffff690152cb3p-1"),
    ("500", "0.005", "1", "0.00567", "0x1.0d76b84p-5", "0x1.0016a4c316578p+0",
     "0x1.fffde4a1e55a1p-1"),
    ("1000", "2", "2", "0.05", "0x1.ddbd9ap-8", "0x1.00549e558a4dp+0", "0x1.ff5c31b2892b2p-1"),
]

print()
for flux, height, pressure, angle, z0_text, nh_text, cosk_text in BEAMS:
    z0 = mpf(float.fromhex(z0_text))
    with mp.workprec(64):  # the verdict's product, rounded to extended
        C = mpf(float.fromhex(nh_text)) * mpf(float.fromhex(cosk_text))
    P, h = Double(pressure), Double(height)
    A = A_ * P + B_ * P * P

    def Excess(z):
        s = z + z0
        return A / ((HAA * mp.exp(-s / HDA) + T0) + HAB * mp.exp(-s / HDB)) - (C - 1)

    if Excess(0) > 0:
        low, outcome = mpf(0), "floor"
    else:
        lo, hi = mpf(0), h
        for _ in range(220):
            mid = (lo + hi) / 2
            if Excess(mid) < 0:
                lo = mid
            else:
                hi = mid
        low, outcome = (lo + hi) / 2, "turning"

    def Slope(u):
        e = Excess(low + u * u)
        return 2 * C * u / mp.sqrt(e * (e + 2 * C))

    # The bisected turning point leaves a residual excess of either sign, so the integrand can
    # turn complex right next to u = 0; its imaginary part there is below 1e-20 m.
    x = mp.re(mp.quad(Slope, [0, mp.sqrt(h - low) / 1000, mp.sqrt(h - low)]))
    print('      {{"%s", "%s", "%s", "%s"}, %s, %s, %s, %s, %s, %s},' % (
        flux, height, pressure, angle, z0_text, nh_text, cosk_text,
        "true" if outcome == "turning" else "false",
        mp.nstr(low, 17) if outcome == "turning" else "0", mp.nstr(x, 17)))
