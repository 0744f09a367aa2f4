# SPDX-License-Identifier: GPL-3.0-or-later
"""run: the window's own texts for one case; number_text: numbers as the program writes them."""
from __future__ import annotations

from typing import Any, NamedTuple, Optional

import numpy as np

from . import _caldeor
from ._inputs import INPUTS
from ._parameters import _parameters


class RunTexts(NamedTuple):
    """The window's texts after a Run: the four boxes as the Run leaves them, the surface
    temperature box (K, to 0.1 K) and the outcome sentence."""

    flux: str
    height: str
    pressure: str
    angle: str
    Ts: str
    outcome: str


def run(flux: Any, height: Any, pressure: Any, angle: Any,
        params: Optional[_caldeor._Parameters] = None) -> RunTexts:
    """The Caldeor window's answer for one case, as its texts.

    Each input is one number or one text, as typed into the window's box (with "."), in the
    window's units: flux W/m^2, height m, pressure atm, angle rad. A number is typed as the
    shortest text that reads back as the same double. Returns RunTexts: the four boxes as the
    Run leaves them (clamped to their ranges and steps), ``Ts``, the surface temperature box
    ("500.6", to 0.1 K), and ``outcome``, the sentence ("Light Beam hits the wall" or "Light
    Beam hits the Floor").

        >>> caldeor.run(500, 0.005, 1, 0.002)
        RunTexts(flux='500', height='0.005', pressure='1', angle='0.002', Ts='500.6',
                 outcome='Light Beam hits the wall')

    Where the window shows an error box, run raises with its message: ValueError for a text
    that is not a number ("'abc' is not a valid floating point value"), ZeroDivisionError,
    OverflowError or FloatingPointError for the arithmetic's failures. An array raises
    TypeError: run is one case; caldeor.study takes arrays.
    """
    values = (flux, height, pressure, angle)
    for name, value in zip(INPUTS, values):
        if isinstance(value, np.ndarray) and value.ndim > 0:
            raise TypeError(f"{name} must be one number or one text, not an array of shape "
                            f"{value.shape}: run is one case (caldeor.study takes arrays)")
        if isinstance(value, (list, tuple)):
            raise TypeError(f"{name} must be one number or one text, not a "
                            f"{type(value).__name__}: run is one case (caldeor.study takes "
                            "arrays)")
    return RunTexts(*_caldeor._run(*values, _parameters(params)))


def number_text(values: Any) -> Any:
    """Numbers as the program writes them: 15 significant digits, "1E-5", "306.324".

    Takes a number or an array and returns a str or an object array of str of the same
    shape; NaN gives "", the CSV's empty field.
    """
    array = np.asarray(values, dtype=np.float64)
    texts = _caldeor._number_texts(array.reshape(-1))
    if array.ndim == 0:
        return texts[0]
    result = np.empty(array.shape, dtype=object)
    result.reshape(-1)[:] = texts
    return result
