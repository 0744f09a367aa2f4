# SPDX-License-Identifier: GPL-3.0-or-later
"""A study's inputs, broadcast to one shape and ready for the compiled study, and the warning
for the values the Run's rules move."""
from __future__ import annotations

import warnings
from typing import Any, Dict, List, Optional, Tuple

import numpy as np

from . import _caldeor
from . import _units

INPUTS = ("flux", "height", "pressure", "angle")
MAX_THREADS = 1024

# What the Run does to each input, for the warning.
_RULES = {
    "flux": "0 ... 1000 W/m^2",
    "height": "0.001 ... 2 m, to the millimetre",
    "pressure": "Pmin ... Pmax atm, to 0.01 atm",
    "angle": "0 ... 0.05 rad, to 1E-5 rad",
}


class CaldeorInputWarning(UserWarning):
    """Input values that the Run's rules moved: clamped into their range or rounded to a step.

    The stored values (the result's flux, height, pressure, angle) are the model's, as the
    window stores them; the warning names how many values of which input moved and the largest
    move. ``strict=True`` raises ValueError instead; ``result.moved`` says which moved.
    """


def _scalar_kind_error(name: str, value: Any) -> TypeError:
    return TypeError(f"{name} must be a number, a text or an array of them, not "
                     + type(value).__name__)


def input_array(name: str, value: Any, unit: Optional[str] = None
                ) -> Tuple[np.ndarray, Optional[List[str]], np.ndarray]:
    """An input as (array of float64 or of indices into texts, the texts or None, the values
    the Run reads: float64, NaN where a text is not a number)."""
    kind = name if name in ("angle", "pressure") else None
    if _units.is_quantity(value):
        value, unit_from_quantity = _units.quantity_magnitude(name, value, unit is not None)
        unit = unit_from_quantity
    elif kind:
        unit = _units.check_unit(kind, unit)
    array = np.asarray(value)
    if array.dtype.kind == "O":
        array = _object_input(name, array)
    dtype_kind = array.dtype.kind
    if dtype_kind in "iuf":
        numbers = array.astype(np.float64, copy=False)
        if kind and unit:
            numbers = _units.from_unit(kind, numbers, unit)
        return numbers, None, numbers
    if dtype_kind in "US":
        if dtype_kind == "S":
            array = np.char.decode(array, "latin-1")
        texts, indices = np.unique(array, return_inverse=True)
        read = np.array([_read(str(t)) for t in texts], dtype=np.float64)
        text_list = [str(t) for t in texts]
        if kind and unit and unit not in ("rad", "atm"):
            # a text in another unit is read as a number first, then converted; one that is not
            # a number stays a text, so the case fails with the Run's own message
            converted = _units.from_unit(kind, read, unit)
            text_list = [t if np.isnan(r) else _caldeor._round_trip_text(float(c))
                         for t, r, c in zip(text_list, read, converted)]
            read = converted
        indices = indices.astype(np.int64).reshape(array.shape)
        return indices, text_list, read[indices] if read.size else np.zeros(array.shape)
    if dtype_kind == "b":
        raise TypeError(f"{name} must be numbers or texts, not booleans")
    raise TypeError(f"{name} must be numbers or texts, not {array.dtype}")


def _read(text: str) -> float:
    try:
        return float(_caldeor._read_text(text))
    except (ValueError, ArithmeticError):
        return float("nan")


def _object_input(name: str, array: np.ndarray) -> np.ndarray:
    """An object array's elements as texts: a str as it stands, a number as a box holds it."""
    texts = np.empty(array.shape, dtype=object)
    flat = texts.reshape(-1)
    for i, element in enumerate(array.reshape(-1)):
        if isinstance(element, str):
            flat[i] = element
        elif isinstance(element, (bool, np.bool_)) or not isinstance(
                element, (int, float, np.integer, np.floating)):
            raise TypeError(f"{name} must be numbers or texts, not {type(element).__name__}")
        else:
            flat[i] = _caldeor._round_trip_text(float(element))
    return texts.astype(str) if texts.size else np.zeros(array.shape, dtype=np.float64)


def wall_array(wall: Any) -> Optional[np.ndarray]:
    """The wall distances as float64 (m), or None for no wall; ValueError for a bad one."""
    if wall is None:
        return None
    if _units.is_quantity(wall):
        wall, _ = _units.quantity_magnitude("wall", wall, False)
    array = np.asarray(wall)
    if array.dtype.kind in "US":
        array = np.vectorize(_read, otypes=[np.float64])(array) if array.size else \
            np.zeros(array.shape)
    elif array.dtype.kind == "b" or array.dtype.kind not in "iuf":
        raise TypeError("wall must be a distance in metres (a number, a text or an array of "
                        "them) or None, not " + (type(wall).__name__ if array.ndim == 0
                                                else f"an array of {array.dtype}"))
    array = array.astype(np.float64, copy=False)
    bad = ~(np.isfinite(array) & (array >= 0))
    if bad.any():
        where = tuple(int(i) for i in np.argwhere(bad)[0]) if array.ndim else ()
        value = array[where] if array.ndim else array[()]
        place = "wall" + (str(list(where)) if array.ndim else "")
        raise ValueError(f"wall must be a finite distance of 0 m or more; {place} is {value!r}")
    return array


def threads_count(threads: Any) -> int:
    """threads as the compiled study takes it: 0 for the processors this process may use."""
    if threads is None:
        return 0
    if isinstance(threads, (bool, np.bool_)) or not isinstance(threads, (int, np.integer)):
        raise TypeError("threads must be a whole number or None, not " + type(threads).__name__)
    if not 1 <= threads <= MAX_THREADS:
        raise ValueError(f"threads must be 1 to {MAX_THREADS}, not {threads}")
    return int(threads)


def moved_values(read: Dict[str, np.ndarray], stored: Dict[str, np.ndarray],
                 ok: np.ndarray) -> Dict[str, np.ndarray]:
    """For each input, where the Run's rules moved the value read (a case that failed moved
    nothing). A value within a few units in the last place of the stored one is a decimal
    step as binary writes it (np.arange(1000) * 1e-5 gives 0.009600000000000001 for 0.0096),
    not a move."""
    moved = {}
    for name in INPUTS:
        given, kept = read[name], stored[name]
        with np.errstate(invalid="ignore"):
            apart = np.abs(kept - given) > 4 * np.spacing(np.abs(given))
        moved[name] = ok & apart & ~np.isnan(given)
    return moved


def _given_count(where: np.ndarray, shape: Tuple[int, ...]) -> int:
    """How many of a given input's own values moved, however often broadcasting repeats them."""
    padded = (1,) * (where.ndim - len(shape)) + tuple(shape)
    axes = tuple(i for i, (a, b) in enumerate(zip(padded, where.shape)) if a == 1 and b != 1)
    return int(np.count_nonzero(np.logical_or.reduce(where, axis=axes) if axes else where))


def warn_moved(function: str, read: Dict[str, np.ndarray], stored: Dict[str, np.ndarray],
               moved: Dict[str, np.ndarray], shapes: Dict[str, Tuple[int, ...]],
               strict: bool) -> None:
    """One CaldeorInputWarning (ValueError when strict) naming what the Run's rules moved."""
    parts = []
    for name in INPUTS:
        where = moved[name]
        if not where.any():
            continue
        count = _given_count(where, shapes[name])
        if count == 0:
            continue
        given = np.broadcast_to(read[name], where.shape)[where]
        kept = np.broadcast_to(stored[name], where.shape)[where]
        largest = int(np.argmax(np.abs(kept - given)))
        values = "value was" if count == 1 else "values were"
        parts.append(f"{count} {name} {values} moved by the Run's rules ({_RULES[name]}), the "
                     f"largest from {given[largest]!r} to {kept[largest]!r}")
    if not parts:
        return
    message = f"{function}: " + "; ".join(parts)
    if strict:
        raise ValueError(message)
    warnings.warn(message, CaldeorInputWarning, stacklevel=4)
