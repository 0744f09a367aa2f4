# SPDX-License-Identifier: GPL-3.0-or-later
"""Angles and pressures in other units are converted as the explorer converts what is typed."""
import mpmath
import numpy as np
import pytest

import caldeor


def explorer_conversion(value, per_value):
    """value / per_value in the x87 extended type (64-bit significand), rounded once more to a
    double, as the explorer's boxes compute it; per_value is a function of mpmath at that
    precision, so that the unit's factor is the extended type's too."""
    with mpmath.workprec(64):
        quotient = mpmath.mpf(value) / per_value()
    return float(quotient)


def per_degree():
    return mpmath.mpf(180) / +mpmath.pi  # +pi: pi rounded to the working precision


UNIT_CASES = [
    ("angle", "deg", [0.5, 1, 2, 2.86], per_degree),
    ("angle", "mrad", [0.3, 1, 2, 17.5, 50], lambda: mpmath.mpf(1000)),
    ("pressure", "hPa", [300, 1000, 1013.25, 1500], lambda: mpmath.mpf("1013.25")),
    ("pressure", "Pa", [50000, 101325, 120000.5], lambda: mpmath.mpf(101325)),
]


@pytest.mark.parametrize("kind, unit, values, per_value", UNIT_CASES)
def test_a_unit_is_converted_before_the_runs_rules(kind, unit, values, per_value):
    values = np.array(values)
    converted = np.array([explorer_conversion(v, per_value) for v in values])
    inputs = {"flux": 500, "height": 0.005, "pressure": 1, "angle": 0.001}
    inputs[kind] = values
    given = caldeor.study(**inputs, **{f"{kind}_unit": unit})
    inputs[kind] = converted
    expected = caldeor.study(**inputs)
    for column in ("flux", "height", "pressure", "angle", "Ts", "nh", "ns", "margin"):
        assert given[column].tobytes() == expected[column].tobytes(), column
    assert given.inputs[kind].tolist() == values.tolist()  # as given


def test_a_text_in_a_unit_is_read_then_converted():
    r = caldeor.study(500, 0.005, 1, np.array(["2", " 2 ", "two"]), angle_unit="mrad")
    assert r.angle[:2].tolist() == [0.002, 0.002]
    assert r.error[2] == "'two' is not a valid floating point value"


def test_pint_quantities_carry_their_units():
    pint = pytest.importorskip("pint")
    u = pint.UnitRegistry()
    for quantity, unit, magnitude in [(2 * u.mrad, "mrad", 2), (0.1 * u.deg, "deg", 0.1),
                                      (1013.25 * u.hPa, "hPa", 1013.25)]:
        kind = "angle" if unit in caldeor.ANGLE_UNITS else "pressure"
        args = {"flux": 500, "height": 0.005, "pressure": 1, "angle": 0.001}
        args[kind] = quantity
        with_quantity = caldeor.study(**args)
        args[kind] = magnitude
        assert with_quantity[kind] == caldeor.study(**args, **{f"{kind}_unit": unit})[kind]
    # any other unit of the dimension goes through pint to the Run's
    r = caldeor.study(0.5 * u.kW / u.m**2, 5 * u.mm, 1, 0.002, wall=50 * u.cm)
    assert (r.flux, r.height, r.wall) == (500, 0.005, 0.5)
    with pytest.raises(ValueError, match="angle must be a quantity in units of radian, not "
                                         "meter"):
        caldeor.study(500, 0.005, 1, 2 * u.m)
    with pytest.raises(ValueError, match="give no angle_unit"):
        caldeor.study(500, 0.005, 1, 2 * u.mrad, angle_unit="mrad")
