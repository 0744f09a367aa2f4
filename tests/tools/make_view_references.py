#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values for tests/study/view_ray_test.cpp: rays through air whose index has a
closed form, from mpmath at 50 digits.

Exponential index n = nA - d e^(-z/L): with u = e^(-z/L), a = d^2, b = -2 nA d,
c = nA^2 - beta^2, the distance from height z up to h is beta L [F(u) - F(u_h)] with
F(u) = -c^(-1/2) ln[(2c + b u + 2 sqrt(c) sqrt(a u^2 + b u + c)) / u] (Kropla and Lehn,
J. Opt. Soc. Am. A 9, 601, 1992); the turning point is at u_t = (nA - beta) / d, the floor
at u = 1. Each closed form is checked here against mpmath's quadrature of beta / sqrt(n^2 -
beta^2).

Linear index n = n0 + g z: the ray is a catenary, n(z(x)) = beta cosh(g (x - x0) / beta),
with x0 = +-(beta / g) arccosh(n(h) / beta) for a ray leaving the eye downward or upward; the
wall's height at D follows, and the vertical scale -(dz/dtheta) / D is mpmath's derivative of
it over the family beta = nh cos(theta) (1 + 1e-14).

beta = nh * CosK with CosK = cos(theta) times the extended value nearest 1 + 1e-14, rounded to
double, as the verdict takes it; nh and ns are the profile's values rounded to double.

Run: python3 tests/tools/make_view_references.py > tests/study/view_references.h
     python3 tests/tools/make_view_references.py --check tests/study/view_references.h
"""

import sys

from mpmath import acosh, cos, cosh, diff, exp, expm1, log, mp, mpf, quad, sqrt

mp.dps = 50
FACTOR = 1 + mpf(0x1684A) / mpf(2) ** 63


def D(x):
    """The double nearest x."""
    return float(x)


def Hex(x):
    return float(x).hex()


def CosK(theta):
    return D(cos(mpf(theta)) * FACTOR)


EXPONENTIAL = [
    # name, h, nA, d, L, theta
    ("eye at 1 cm, steep turning ray", 0.01, 1.00029, 2.5e-5, 0.02, 0.004),
    ("eye at 1 cm, shallow ray", 0.01, 1.00029, 2.5e-5, 0.02, 0.0005),
    ("eye at 1.5 m over a road, grazing", 1.5, 1.00027, 3.0e-5, 0.05, 0.007),
    ("eye at 1 cm, ray to the floor", 0.01, 1.00029, 2.5e-5, 0.02, 0.006),
]

LINEAR = [
    # name, h, n0, g, theta, D
    ("downward, wall before the turning point", 0.01, 1.00025, 1e-3, 0.003, 1.0),
    ("downward, wall beyond the turning point", 0.01, 1.00025, 1e-3, 0.003, 5.0),
    ("level: turns where it starts, by the tie-break", 0.01, 1.00025, 1e-3, 0.0, 3.0),
    ("just below level", 0.01, 1.00025, 1e-3, 1e-5, 3.0),
    ("upward", 0.01, 1.00025, 1e-3, -0.002, 4.0),
    ("downward, wall far beyond, high above the eye", 0.05, 1.0002, 2e-4, 0.001, 40.0),
]


def Exponential():
    rows = []
    for name, h, nA, d, L, theta in EXPONENTIAL:
        h, nA, d, L = mpf(h), mpf(nA), mpf(d), mpf(L)
        n = lambda z: nA - d * exp(-z / L)
        nh, ns = D(n(h)), D(n(0))
        beta = mpf(nh) * mpf(CosK(theta))
        a, b, c = d * d, -2 * nA * d, nA * nA - beta * beta
        F = lambda u: -log((2 * c + b * u + 2 * sqrt(c) * sqrt(max(a * u * u + b * u + c, 0))) / u) / sqrt(c)
        uh = exp(-h / L)
        turns = beta > ns
        if turns:
            ut = (nA - beta) / d
            zt = -L * log(ut)
        else:
            ut, zt = mpf(1), mpf(0)
        x = beta * L * (F(ut) - F(uh))
        # The closed form against the quadrature, with the turning point's singularity taken
        # out by z = zt + s^2.
        # n - beta = d u_t (1 - e^(-s^2/L)) there, written without the cancellation.
        gap = lambda s: -d * ut * expm1(-s * s / L)
        q = quad(lambda s: 2 * s * beta / sqrt(gap(s) * (gap(s) + 2 * beta)),
                 [0, sqrt(h - zt) / 64, sqrt(h - zt) / 8, sqrt(h - zt)]) if turns else \
            quad(lambda z: beta / sqrt(n(z) ** 2 - beta ** 2), [0, h])
        assert abs(q / x - 1) < mpf(10) ** -20, (name, q, x)
        rows.append('    {"%s", %r, %r, %r, %r, %r, %s, %s, %s, %s, %s, %s},' % (
            name, float(h), float(nA), float(d), float(L), theta, Hex(nh), Hex(ns),
            Hex(CosK(theta)), "true" if turns else "false", Hex(zt), Hex(x)))
    return rows


def Linear():
    rows = []
    for name, h, n0, g, theta, wall in LINEAR:
        h, n0, g, wall = mpf(h), mpf(n0), mpf(g), mpf(wall)
        nh = D(n0 + g * h)
        nEye = n0 + g * h  # the profile's own index at the eye, not its double

        def Height(beta, th):
            # Within 1.4e-7 rad of level the factor lifts beta above nh: such a ray turns where
            # it starts (x0 = 0), at the height above the eye where the index reaches beta.
            reach = beta / g * acosh(max(nEye / beta, 1))
            x0 = reach if th >= 0 else -reach
            return (beta * cosh(g * (wall - x0) / beta) - n0) / g

        beta = mpf(nh) * mpf(CosK(theta))
        z = Height(beta, theta)
        xt = beta / g * acosh(max(nEye / beta, 1)) if theta >= 0 else mpf(0)
        zt = (beta - n0) / g
        family = lambda th: Height(mpf(nh) * cos(th) * FACTOR, th)
        if theta == 0:
            slope = (family(mpf("1e-20")) - family(mpf("-1e-20"))) / mpf("2e-20")
        else:
            slope = diff(family, mpf(theta))
        scale = -slope / wall
        rows.append('    {"%s", %r, %r, %r, %r, %r, %s, %s, %s, %s, %s},' % (
            name, float(h), float(n0), float(g), theta, float(wall), Hex(nh), Hex(z), Hex(xt),
            Hex(zt), Hex(scale)))
    return rows


def Header():
    lines = [
        "// SPDX-License-Identifier: GPL-3.0-or-later",
        "// Made by tests/tools/make_view_references.py; do not edit.",
        "#pragma once",
        "",
        "struct ExponentialReference {",
        "  const char* name;",
        "  double h, nAloft, depth, decay, theta;",
        "  double nh, ns, CosK;",
        "  bool turns;",
        "  double end;       // turning height (or 0: the floor), m",
        "  double distance;  // to the turning point or the floor, m",
        "};",
        "",
        "inline const ExponentialReference kExponentialReferences[] = {",
        *Exponential(),
        "};",
        "",
        "struct LinearReference {",
        "  const char* name;",
        "  double h, nFloor, gradient, theta, wall;",
        "  double nh, wallHeight, turningDistance, turningHeight, verticalScale;",
        "};",
        "",
        "inline const LinearReference kLinearReferences[] = {",
        *Linear(),
        "};",
    ]
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    text = Header()
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        with open(sys.argv[2], encoding="utf-8") as f:
            if f.read() != text:
                sys.exit(sys.argv[2] + " differs from what the generator makes now")
    else:
        sys.stdout.write(text)
