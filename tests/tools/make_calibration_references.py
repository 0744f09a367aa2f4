#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values of moist air for tests/study/calibration_references.json, from mpmath.

NIST's table holds dry air and relative humidities above 0 deg C only. These values cover what
it does not: the vapour given by a dew point or a frost point, air below 0 deg C, CO2 other than
450 umol/mol, and the limit of the vapour mole fraction. Each is computed at 40 digits from the
published equations:

- the water vapour's mole fraction of CIPM-2007 (A. Picard, R. S. Davis, M. Glaeser and
  K. Fujii, Metrologia 45, 149-155, 2008, appendix A1.3): x_v = f(p, t) h p_sv(t) / p, or
  f(p, t_d) p_sv(t_d) / p at the dew (or frost) point t_d, f = 1.00062 + 3.14e-8 p + 5.6e-7 t^2;
- p_sv over water: IAPWS-IF97, the saturation-pressure equation of region 4 (eq. 30);
  over ice: the sublimation equation of IAPWS 1993 (W. Wagner, A. Saul and A. Pruss, J. Phys.
  Chem. Ref. Data 23, 515-527, 1994), ln(p / 611.657 Pa) = a1 (1 - theta^-1.5) +
  a2 (1 - theta^-1.25), theta = T / 273.16 K;
- the Ciddor equation (P. E. Ciddor, Appl. Opt. 35, 1566-1573, 1996, appendix A), with the
  BIPM-1981/91 compressibility and R = 8.314510 J/(mol K), Mw = 0.018015 kg/mol as Ciddor used;
- the modified Edlen equation as NIST's toolbox writes it (Birch and Downs 1993, 1994), its
  standard air scaled by Ciddor's CO2 factor 1 + 0.534e-6 (x_c - 450) where x_c is not 450.

The heated floor's values of tests/study/calibration_test.cpp come from the same script: the
properties of air as the program takes them (Sutherland's law for the viscosity, with
1.716e-5 Pa s and 110.4 K at 273.15 K, and for the conductivity, 0.0241 W/(m K) and 194 K; an
ideal gas of 0.0289647 kg/mol with R = 8.314462618 J/(mol K); c_p = 1007 J/(kg K)), the
upward-facing plate's correlations Nu = 0.54 Ra^(1/4) up to Ra = 1e7 and 0.15 Ra^(1/3) above,
L = area / perimeter, g = 9.80665 m/s^2, and the balance of convection at the film temperature
and radiation (sigma = 5.670374419e-8 W/(m^2 K^4)) solved for Ts by mpmath's findroot.

Run: python3 tests/tools/make_calibration_references.py   (rewrites the "moist_air" section)
     python3 tests/tools/make_calibration_references.py heated-floor   (prints the floor's rows)
"""

import json
import pathlib
import sys

from mpmath import mp, mpf, sqrt, exp, findroot, cbrt

mp.dps = 40
ZERO_CELSIUS = mpf("273.15")


def D(x):
    """The exact value of the double nearest to x, as the program's inputs are doubles."""
    with mp.workprec(53):
        return +mpf(x)


def saturation_over_water(T):
    n = [None, mpf("0.11670521452767e4"), mpf("-0.72421316703206e6"),
         mpf("-0.17073846940092e2"), mpf("0.12020824702470e5"), mpf("-0.32325550322333e7"),
         mpf("0.14915108613530e2"), mpf("-0.48232657361591e4"), mpf("0.40511340542057e6"),
         mpf("-0.23855557567849"), mpf("0.65017534844798e3")]
    theta = T + n[9] / (T - n[10])
    A = theta**2 + n[1] * theta + n[2]
    B = n[3] * theta**2 + n[4] * theta + n[5]
    C = n[6] * theta**2 + n[7] * theta + n[8]
    return mpf(10)**6 * (2 * C / (-B + sqrt(B**2 - 4 * A * C)))**4


def saturation_over_ice(T):
    theta = T / mpf("273.16")
    a1, a2 = mpf("-13.928169"), mpf("34.7078238")
    return mpf("611.657") * exp(a1 * (1 - theta**mpf("-1.5")) + a2 * (1 - theta**mpf("-1.25")))


def saturation(t):
    T = t + ZERO_CELSIUS
    return saturation_over_water(T) if t >= 0 else saturation_over_ice(T)


def enhancement(p, t):
    return mpf("1.00062") + mpf("3.14e-8") * p + mpf("5.6e-7") * t**2


def vapour(air):
    """The vapour's partial pressure and mole fraction."""
    p = air["pressure"]
    if "dew_point" in air or "frost_point" in air:
        td = air.get("dew_point", air.get("frost_point"))
        pv = saturation(td)
        return pv, enhancement(p, td) * pv / p
    t = air["temperature"]
    pv = air["humidity"] / 100 * saturation(t)
    return pv, enhancement(p, t) * pv / p


def compressibility(p, T, xw):
    t = T - ZERO_CELSIUS
    a0, a1, a2 = mpf("1.58123e-6"), mpf("-2.9331e-8"), mpf("1.1043e-10")
    b0, b1 = mpf("5.707e-6"), mpf("-2.051e-8")
    c0, c1 = mpf("1.9898e-4"), mpf("-2.376e-6")
    d, e = mpf("1.83e-11"), mpf("-0.765e-8")
    return (1 - p / T * (a0 + a1 * t + a2 * t**2 + (b0 + b1 * t) * xw + (c0 + c1 * t) * xw**2)
            + (p / T)**2 * (d + e * xw**2))


def ciddor(air):
    sigma2 = 1 / (air["wavelength"] / 1000)**2
    xc = air["co2"]
    p, T = air["pressure"], air["temperature"] + ZERO_CELSIUS
    R, Mw = mpf("8.314510"), mpf("0.018015")
    nas = (mpf(5792105) / (mpf("238.0185") - sigma2) + mpf(167917) / (mpf("57.362") - sigma2)) / 10**8
    naxs = nas * (1 + mpf("0.534e-6") * (xc - 450))
    nws = mpf("1.022") * (mpf("295.235") + mpf("2.6422") * sigma2 - mpf("0.032380") * sigma2**2
                          + mpf("0.004028") * sigma2**3) / 10**8
    Ma = (mpf("28.9635") + mpf("12.011e-6") * (xc - 400)) / 1000
    _, xw = vapour(air)
    rho_axs = 101325 * Ma / (compressibility(101325, mpf("288.15"), 0) * R * mpf("288.15"))
    rho_ws = 1333 * Mw / (compressibility(1333, mpf("293.15"), 1) * R * mpf("293.15"))
    Z = compressibility(p, T, xw)
    rho_a = p * Ma * (1 - xw) / (Z * R * T)
    rho_w = p * Mw * xw / (Z * R * T)
    return rho_a / rho_axs * naxs + rho_w / rho_ws * nws


def edlen(air):
    sigma2 = 1 / (air["wavelength"] / 1000)**2
    t, p = air["temperature"], air["pressure"]
    ns = (mpf("8342.54") + mpf(2406147) / (130 - sigma2) + mpf(15998) / (mpf("38.9") - sigma2)) / 10**8
    ns *= 1 + mpf("0.534e-6") * (air["co2"] - 450)
    ntp = p * ns / mpf("96095.43") * (1 + (mpf("0.601") - mpf("0.00972") * t) * p / 10**8) / (
        1 + mpf("0.003661") * t)
    pv, _ = vapour(air)
    return ntp - mpf("292.75") / (t + ZERO_CELSIUS) * (mpf("3.7345") - mpf("0.0401") * sigma2) * pv / 10**10


ROWS = [
    # The enhancement factor at the dew point, not at the air: 5.6e-7 (100^2 - 50^2) apart.
    {"wavelength": 633, "temperature": 100, "pressure": 101325, "dew_point": 50, "co2": 450},
    {"wavelength": 633, "temperature": 60, "pressure": 100000, "dew_point": 40, "co2": 450},
    {"wavelength": 1550, "temperature": 35, "pressure": 90000, "dew_point": 0, "co2": 450},
    # Below 0 deg C: the vapour over ice, by a frost point or a humidity over ice.
    {"wavelength": 633, "temperature": -10, "pressure": 101325, "frost_point": -15, "co2": 450},
    {"wavelength": 633, "temperature": 5, "pressure": 101325, "frost_point": -2, "co2": 450},
    {"wavelength": 633, "temperature": -20, "pressure": 101325, "humidity": 80, "co2": 450},
    # Another CO2 content: Ciddor's own; the modified Edlen equation scaled by Ciddor's factor.
    {"wavelength": 633, "temperature": 20, "pressure": 101325, "humidity": 0, "co2": 800},
    {"wavelength": 633, "temperature": 30, "pressure": 101325, "humidity": 50, "co2": 0},
]


def limits():
    """Where the vapour mole fraction reaches 0.2: the humidity at 100 deg C and 101325 Pa, and
    the dew point at 101325 Pa (the enhancement factor taken there)."""
    p = D(101325)
    humidity = mpf("0.2") * p / (enhancement(p, 100) * saturation(mpf(100))) * 100
    dew = findroot(lambda td: enhancement(p, td) * saturation(td) / p - mpf("0.2"), mpf(60))
    return {"pressure": 101325, "humidity_at_100_C": float(humidity), "dew_point": float(dew)}


def sutherland(value0, S, T):
    return value0 * (T / ZERO_CELSIUS)**mpf("1.5") * (ZERO_CELSIUS + S) / (T + S)


def air_properties(T, p):
    """k, nu, Pr of air at T (K) and p (Pa)."""
    mu = sutherland(mpf("1.716e-5"), mpf("110.4"), T)
    k = sutherland(mpf("0.0241"), mpf(194), T)
    rho = p * mpf("0.0289647") / (mpf("8.314462618") * T)
    return k, mu / rho, mu * 1007 / k


def heated_floor(length, width, emissivity, T0, p, flux):
    """Ts (K), alpha = flux / (Ts - T0) and the Rayleigh number at Ts."""
    length, width, emissivity, T0, p, flux = map(D, (length, width, emissivity, T0, p, flux))
    L = length * width / (2 * (length + width))

    def convection(Ts):
        film = (Ts + T0) / 2
        k, nu, Pr = air_properties(film, p)
        Ra = mpf("9.80665") / film * (Ts - T0) * L**3 / nu**2 * Pr
        Nu = mpf("0.54") * Ra**mpf("0.25") if Ra <= mpf(10)**7 else mpf("0.15") * cbrt(Ra)
        return k / L * Nu, Ra

    def lost(Ts):
        return (convection(Ts)[0] * (Ts - T0)
                + emissivity * mpf("5.670374419e-8") * (Ts**4 - T0**4))

    Ts = findroot(lambda Ts: lost(Ts) - flux, T0 + 20)
    return Ts, flux / (Ts - T0), convection(Ts)[1]


PROPERTY_ROWS = [(250, 101325), (293.15, 101325), (400, 50000)]
FLOOR_ROWS = [
    # Both sides of Ra = 1e7, and a floor without radiation, where alpha is the convection.
    ("the calibration panel's floor", (0.3, 0.2, 0.9, 293.15, 101325, 500)),
    ("the textbook's board at 8 W", (0.2, 0.15, 0.8, 293.15, 101325, 8 / 0.03)),
    ("a room's floor, Ra above 1e7", (4, 3, 0.95, 303.15, 101325, 800)),
    ("no radiation: alpha is the convection alone", (1, 1, 0, 283.15, 60000, 100)),
]


def print_heated_floor():
    for T, p in PROPERTY_ROWS:
        k, nu, Pr = air_properties(D(T), D(p))
        print("      {%s, %s, %s, %s, %s}," % (T, p, mp.nstr(k, 17), mp.nstr(nu, 17),
                                               mp.nstr(Pr, 17)))
    for name, case in FLOOR_ROWS:
        Ts, alpha, Ra = heated_floor(*case)
        print('      {"%s", {%s}, %s, %s},  // Ra %s' % (
            name, ", ".join(repr(x) for x in case), mp.nstr(Ts, 17), mp.nstr(alpha, 17),
            mp.nstr(Ra, 4)))


def main():
    if sys.argv[1:] == ["heated-floor"]:
        print_heated_floor()
        return
    rows = []
    for row in ROWS:
        air = {k: D(v) for k, v in row.items()}
        rows.append(dict(row, ciddor=float(1 + ciddor(air)), edlen=float(1 + edlen(air))))
    section = {
        "source": "no published table covers these conditions: each value is computed "
                  "independently at 40 digits (mpmath, tests/tools/make_calibration_references.py) "
                  "from the published equations, the vapour's mole fraction of CIPM-2007 (Picard "
                  "et al., Metrologia 45, 149, 2008) with its enhancement factor at the dew or "
                  "frost point, IAPWS-IF97 over water and the IAPWS 1993 sublimation equation over "
                  "ice. NIST's modified Edlén equation takes no CO2: at another content than 450 "
                  "µmol/mol ours scales its standard air by Ciddor's factor 1 + 0.534e-6 (x - 450), "
                  "and these rows check that",
        "tolerance": 1e-13,
        "vapour_limit": limits(),
    }
    # The section in the file's own layout, a row to a line, replacing any earlier one.
    lines = ['  "moist_air": {']
    for key, value in section.items():
        lines.append(f"    {json.dumps(key)}: {json.dumps(value, ensure_ascii=False)},")
    lines.append('    "rows": [')
    lines.append(",\n".join("      " + json.dumps(row, ensure_ascii=False) for row in rows))
    lines.append("    ]")
    lines.append("  }")
    path = pathlib.Path(__file__).parents[1] / "study" / "calibration_references.json"
    text = path.read_text(encoding="utf-8")
    start = text.find(',\n  "moist_air"')
    text = (text[:start] if start >= 0 else text.rstrip()[:-1].rstrip()) + ",\n"
    path.write_text(text + "\n".join(lines) + "\n}\n", encoding="utf-8")
    json.loads(path.read_text(encoding="utf-8"))


if __name__ == "__main__":
    main()
