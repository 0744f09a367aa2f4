# SPDX-License-Identifier: GPL-3.0-or-later
"""Inputs in other units (mrad, deg, hPa, Pa) and pint quantities, in the Run's units.

A value in another unit is divided by the unit's factor in extended precision and rounded once
to a double, as Caldeor Explorer's boxes convert what is typed into them; the Run's rules then
apply to that value as to any other.
"""
from __future__ import annotations

from typing import Any, Optional, Tuple

import numpy as np

from . import _caldeor

#: The units each input may be given in, the Run's own first.
ANGLE_UNITS: Tuple[str, ...] = tuple(_caldeor._angle_units)
PRESSURE_UNITS: Tuple[str, ...] = tuple(_caldeor._pressure_units)

# pint's names of the units the explorer converts itself.
_PINT_NAMES = {
    "angle": {"radian": "rad", "milliradian": "mrad", "degree": "deg"},
    "pressure": {"standard_atmosphere": "atm", "atmosphere": "atm", "hectopascal": "hPa",
                 "pascal": "Pa"},
}
# The Run's unit of each input, as pint spells it.
_PINT_RUN_UNITS = {"flux": "W/m**2", "height": "m", "angle": "radian", "pressure": "Pa",
                   "wall": "m"}


def is_quantity(value: Any) -> bool:
    """Whether value is a pint Quantity (pint itself is optional)."""
    return hasattr(value, "magnitude") and hasattr(value, "units") and hasattr(value, "to")


def check_unit(kind: str, unit: Optional[str]) -> str:
    """The unit named for an input, its Run's unit for None; ValueError for another name."""
    units = ANGLE_UNITS if kind == "angle" else PRESSURE_UNITS
    if unit is None:
        return units[0]
    if not isinstance(unit, str) or unit not in units:
        raise ValueError(f"{kind}_unit must be one of " + ", ".join(repr(u) for u in units)
                         + f", not {unit!r}")
    return unit


def from_unit(kind: str, values: np.ndarray, unit: str) -> np.ndarray:
    """float64 values in unit, in the Run's unit, as the explorer converts them."""
    if unit in ("rad", "atm"):
        return values
    return np.asarray(_caldeor._from_unit(values, kind, unit)).reshape(values.shape)


def quantity_magnitude(name: str, value: Any, unit_given: bool) -> Tuple[Any, Optional[str]]:
    """A pint quantity as (magnitude, unit) for an input: a unit of the explorer's as itself,
    any other converted by pint to the Run's unit (flux, height and wall always so)."""
    if unit_given:
        raise ValueError(f"{name} is a quantity with its own unit: give no {name}_unit")
    kind = name if name in _PINT_NAMES else None
    try:
        units = str(value.units)
        if kind and units in _PINT_NAMES[kind]:
            return np.asarray(value.magnitude), _PINT_NAMES[kind][units]
        converted = value.to(_PINT_RUN_UNITS[name])
    except Exception as error:  # pint's DimensionalityError and its kin
        raise ValueError(f"{name} must be a quantity in units of {_PINT_RUN_UNITS[name]}, "
                         f"not {value.units}") from error
    magnitude = np.asarray(converted.magnitude)
    if name == "pressure":
        return magnitude, "Pa"
    return magnitude, None
