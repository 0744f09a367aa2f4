#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values for tests/model/rounding_points_test.cpp, from a second computation.

The program evaluates in the x87 80-bit extended type and rounds to double where it stores,
passes or returns a value. This script redoes the same formulas with mpmath at 64-bit binary
precision (each operation rounded to nearest, ties to even, like the x87 unit) and rounds to
53 bits at the same places. It shares no code with the program.

The extended exponential and cosine of the C library are not always correctly rounded, so every
case is also computed with each of them nudged one extended unit up and down; only cases whose
double result stays the same under both nudges are kept. Each kept case must also give a
different double when one rounding point is moved (the faults the table is meant to catch),
computed here too.

Run: python3 tests/tools/make_reference_values.py   (prints the C++ table rows)
"""

import decimal

from mpmath import mp, mpf
import mpmath

mp.prec = 64

# Nudge of the extended exp and cos results, in units of the last extended place.
NUDGE = 0


def Ext(x):
    """x rounded to the 64-bit significand."""
    with mp.workprec(64):
        return +mpf(x)


def Dbl(x):
    """x rounded to double (53-bit significand, round to nearest even)."""
    with mp.workprec(53):
        return +mpf(x)


def Nudged(value):
    if NUDGE == 0 or value == 0:
        return value
    _, exponent = mpmath.frexp(value)
    return value + NUDGE * mpf(2) ** (int(exponent) - 64)


def Exp(x):
    # Correctly rounded to 64 bits: computed wide, then rounded once.
    with mp.workprec(256):
        wide = mpmath.exp(x)
    return Nudged(Ext(wide))


def Cos(x):
    with mp.workprec(256):
        wide = mpmath.cos(x)
    return Nudged(Ext(wide))


class Defaults:
    T0 = mpf(306.324)
    alpha = mpf(2.5732)
    hDa = mpf(0.032)
    hAa = mpf(430)
    hDb = mpf(0.193)
    hAb = mpf(48)


def SurfaceTemperature(JQ, fault=None):
    p = Defaults
    quotient = mpf(JQ) / p.alpha
    if fault == "quotient":
        quotient = Dbl(quotient)
    return Dbl(quotient + p.T0)


def AirTemperature(h, z0, fault=None):
    p = Defaults
    s = mpf(h) + mpf(z0)
    first = p.hAa * Exp(-s / p.hDa)
    partial = first + p.T0
    if fault == "partial":
        partial = Dbl(partial)
    second = p.hAb * Exp(-s / p.hDb)
    return Dbl(partial + second)


def ProfileOffset(JQ, fault=None):
    target = SurfaceTemperature(JQ, fault)
    lo, hi = mpf(-5), mpf(10)
    mid = mpf(0)
    for _ in range(31):
        mid = Dbl((lo + hi) / 2)
        if AirTemperature(0, mid, fault) >= target:
            lo = mid
        else:
            hi = mid
    return mid


def HeightTemperature(h, JQ, fault=None):
    return AirTemperature(h, ProfileOffset(JQ, fault), fault)


def BeamCosine(Teta, fault=None):
    with mp.workprec(256):
        exact = mpf("1.00000000000001")
    factor = Dbl(exact) if fault == "factor" else Ext(exact)
    return Dbl(Cos(mpf(Teta)) * factor)


def TextToDouble(text):
    # The boxes read text to extended, then store a double.
    with mp.workprec(256):
        wide = mpf(text)
    return float(Dbl(Ext(wide)))


def FormatNumber(value):
    """15 significant digits, trailing zeros dropped, fixed notation (the cases here need no
    exponent)."""
    context = decimal.Context(prec=15, rounding=decimal.ROUND_HALF_EVEN)
    text = format(context.plus(decimal.Decimal(float(value))), "f")
    return text.rstrip("0").rstrip(".") if "." in text else text


def Robust(compute):
    """compute() under every nudge of exp and cos, or None when the nudges disagree."""
    global NUDGE
    results = set()
    for nudge in (0, 1, -1):
        NUDGE = nudge
        results.add(float(compute()))
    NUDGE = 0
    return results.pop() if len(results) == 1 else None


def Hex(value):
    return float(value).hex()


def Report(title, rows):
    print("//", title)
    for row in rows:
        print("    " + row)
    print()


def main():
    # Flux values with a terminating binary expansion, and the JQ / alpha fault.
    rows = []
    for JQ in range(1, 1001, 41):
        if len(rows) == 6:
            break
        good = Robust(lambda: SurfaceTemperature(JQ))
        bad = Robust(lambda: SurfaceTemperature(JQ, "quotient"))
        if good is not None and bad is not None and good != bad:
            rows.append('{"flux %s", %s, %s},' % (JQ, JQ, Hex(good)))
    Report("SurfaceTemperature: {name, JQ, expected}", rows)

    # The profile at a few heights above a few offsets, and the partial-sum fault.
    rows = []
    for h in ("0", "0.001", "0.0052", "0.01", "0.02", "0.05", "0.1"):
        for z0 in ("0", "0.01", "0.03", "0.1138573443"):
            hd, zd = TextToDouble(h), TextToDouble(z0)
            good = Robust(lambda: AirTemperature(hd, zd))
            bad = Robust(lambda: AirTemperature(hd, zd, "partial"))
            if good is not None and bad is not None and good != bad:
                rows.append('{"h %s above %s", %s, %s, %s},' % (h, z0, h, z0, Hex(good)))
    Report("AirTemperature: {name, h, z0, expected}", rows)

    # The whole chain; which rounding point each case catches.
    rows = []
    for JQ in ("21", "100", "250", "500", "1000"):
        for h in ("0.0052", "0.001", "0.01", "0.002"):
            hd, jd = TextToDouble(h), TextToDouble(JQ)
            good = Robust(lambda: HeightTemperature(hd, jd))
            if good is None:
                continue
            catches = []
            for fault in ("quotient", "partial"):
                bad = Robust(lambda: HeightTemperature(hd, jd, fault))
                if bad is not None and bad != good:
                    # "text" when even the 15 digits the test button shows differ
                    shown = " text" if FormatNumber(bad) != FormatNumber(good) else ""
                    catches.append(fault + shown)
            if catches:
                rows.append('{"flux %s at %s m (%s)", %s, %s, %s, "%s"},' %
                            (JQ, h, ", ".join(catches), h, JQ, Hex(good), FormatNumber(good)))
    Report("HeightTemperature: {name, h, JQ, expected, shown}", rows)

    # What the test button shows for texts the Run would clamp or quantise.
    rows = []
    for JQ, h in (("21", "0.0052"), ("21", "0.001"), ("2000", "0.0052"), ("100", "0.0005"),
                  ("100", "-0.002"), ("-50", "0.01"), ("1500", "2.5")):
        hd, jd = TextToDouble(h), TextToDouble(JQ)
        good = Robust(lambda: HeightTemperature(hd, jd))
        if good is not None:
            rows.append('{"flux %s at %s m", "%s", "%s", "%s"},' % (JQ, h, JQ, h,
                                                                    FormatNumber(good)))
    Report("Test button: {name, flux, height, shown}", rows)

    # The beam cosine, and the factor taken as a double.
    rows = []
    # Angles on the Run's 0.00001 grid; only about one in twelve rounds differently.
    for step in range(1, 5001, 7):
        if len(rows) == 6:
            break
        Teta = "%.5f" % (step / 100000)
        td = TextToDouble(Teta)
        good = Robust(lambda: BeamCosine(td))
        bad = Robust(lambda: BeamCosine(td, "factor"))
        if good is not None and bad is not None and good != bad:
            rows.append('{"angle %s", %s, %s},' % (Teta, Teta, Hex(good)))
    Report("BeamCosine: {name, Teta, expected}", rows)


if __name__ == "__main__":
    main()
