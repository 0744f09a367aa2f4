# SPDX-License-Identifier: GPL-3.0-or-later
"""Parameters: the model's ten calibration parameters, their presets and parameter files."""
from __future__ import annotations

import difflib
import os
import pathlib
from typing import Any, Dict, Mapping, Optional, Tuple, Union

import numpy as np

from . import _caldeor
from ._caldeor import ParameterFileError

_FILE_INPUTS = ("flux", "height", "pressure", "angle", "wall")


def _nearest(name: str, names: Tuple[str, ...]) -> str:
    """ "; did you mean 'alpha'?" for a name close to one of names, else ""."""
    lowered = {n.lower(): n for n in names}
    close = ([lowered[name.lower()]] if name.lower() in lowered
             else difflib.get_close_matches(name, names, n=1, cutoff=0.5))
    return f"; did you mean '{close[0]}'?" if close else ""


class Parameters(_caldeor._Parameters):
    """The ten calibration parameters of the model, with the window's start values.

    ``Parameters()`` is the window's start-up set; ``Parameters(a=0.08, b=0)`` changes some.
    Each parameter is an attribute, with its unit in ``help(caldeor.Parameters)``:

    ========  ===========  ==================================================================
    T0        K            temperature of the far air; Ts = JQ / alpha + T0
    alpha     W/(m2 K)     heat transfer coefficient of the floor
    hDa, hDb  m            decay heights of the air profile's two exponentials
    hAa, hAb  K            their amplitudes
    a, b      K/atm,       refractivity: n - 1 = (a P + b P^2) / T
              K/atm2
    Pmin,     atm          the pressures the Run accepts
    Pmax
    ========  ===========  ==================================================================

    A value may be a number or a text; it is read as the window's "Change" reads its box, with
    "." as the decimal separator, and one that is not a number raises ValueError with Change's
    message ("'abc' is not a valid floating point value"). As in the window, no range is
    checked. A name that is not a parameter (``p.alfa = 3``) raises AttributeError naming the
    nearest one.

    Files: ``Parameters.from_file(path)`` and ``p.to_file(path)`` use the format of
    ``caldeor-cli --params`` and of Caldeor Explorer's saved sets (``name = value`` lines,
    ``#`` comments); a bad file raises ParameterFileError (a ValueError) naming its line. The
    case inputs such a file may hold (flux, height, pressure, angle, wall) are kept as texts in
    ``inputs``; ``caldeor.study(**p.inputs, params=p)`` studies them.

    Presets: ``Parameters.preset("Road in summer sun")`` is the window's set with a preset
    applied, ``p.with_preset(name)`` a copy of p with it; ``Parameters.presets()`` lists them
    with their sources: the one catalog of ``caldeor-cli calibrate --list`` and the explorer.
    """

    __slots__ = ()

    #: The parameters' names, in the order of the window's calibration page.
    names: Tuple[str, ...] = tuple(_caldeor._parameter_names)
    #: The unit of each parameter, by name: {"T0": "K", "alpha": "W/(m2 K)", ...}.
    units: Dict[str, str] = dict(_caldeor._units)

    def __init__(self, **values: Union[float, str]) -> None:
        super().__init__()
        for name, value in values.items():
            if name not in self.names:
                raise TypeError(f"unknown parameter '{name}'{_nearest(name, self.names)} "
                                "(the names are " + ", ".join(self.names) + ")")
            setattr(self, name, value)

    def __setattr__(self, name: str, value: Any) -> None:
        if name not in self.names and not name.startswith("_") and name != "inputs":
            raise AttributeError(f"Parameters has no parameter '{name}'"
                                 f"{_nearest(name, self.names)}")
        super().__setattr__(name, value)

    def __getattr__(self, name: str) -> Any:
        # only reached for a name that is not there
        raise AttributeError(f"Parameters has no attribute '{name}'{_nearest(name, self.names)}")

    def __dir__(self) -> list:
        return sorted(set(super().__dir__()) | set(self.names))

    @classmethod
    def defaults(cls) -> Dict[str, float]:
        """The window's start-up values, as a dict of the ten names."""
        return dict(_caldeor._defaults)

    @classmethod
    def presets(cls) -> Dict[str, Dict[str, Any]]:
        """The presets by name: {"parameters": {...}, "inputs": {...}, "source": "..."}.

        The catalog the command line (``caldeor-cli calibrate --list``) and the explorer show:
        parameters from the physics of air and, for a scene, its inputs, with the source of
        their values.
        """
        return {name: {"parameters": dict(parameters), "inputs": dict(inputs), "source": source}
                for name, parameters, inputs, source in _caldeor._presets}

    @classmethod
    def preset(cls, name: str) -> "Parameters":
        """The window's start-up set with a preset's parameters, and a scene's inputs, in place.

        >>> road = caldeor.Parameters.preset("Road in summer sun")
        >>> r = caldeor.study(**road.inputs, params=road)
        """
        return cls().with_preset(name)

    def with_preset(self, name: str) -> "Parameters":
        """A copy with the preset's parameters, and a scene's inputs, in place."""
        result = type(self)()
        result._assign(self._with_preset(name))
        return result

    @property
    def inputs(self) -> Dict[str, str]:
        """Case inputs kept from a parameter file or a scene, as texts: {"flux": "500", ...}."""
        return dict(self._inputs)

    @inputs.setter
    def inputs(self, values: Mapping[str, Any]) -> None:
        values = {str(k): str(v) for k, v in dict(values).items()}
        for name in values:
            if name not in _FILE_INPUTS:
                raise ValueError(f"unknown input '{name}'{_nearest(name, _FILE_INPUTS)} "
                                 "(the inputs are " + ", ".join(_FILE_INPUTS) + ")")
        # checked as a parameter file's reader checks them
        trial = _caldeor._Parameters()
        trial._inputs = values
        try:
            _caldeor._Parameters()._load_text(trial._to_text(), None)
        except ParameterFileError as error:
            raise ValueError(str(error).split(": ", 1)[1]) from None
        self._inputs = values

    @classmethod
    def from_text(cls, text: Union[str, bytes], path: Optional[str] = None) -> "Parameters":
        """The set a parameter file's text describes (see from_file)."""
        result = cls()
        if isinstance(text, str):
            text = text.encode("utf-8")
        result._load_text(bytes(text), path)
        return result

    @classmethod
    def from_file(cls, path: Union[str, "os.PathLike[str]"]) -> "Parameters":
        """Reads a parameter file as ``caldeor-cli --params`` reads it.

        Parameters the file does not name keep the window's start values. Raises
        ParameterFileError, whose message and ``line`` attribute name the bad line, and
        OSError when the file cannot be read.
        """
        name = os.fspath(path)
        return cls.from_text(pathlib.Path(name).read_bytes(), name)

    def to_text(self) -> str:
        """The set as a parameter file's text; from_text gives it back bit for bit."""
        return str(self._to_text())

    def to_file(self, path: Union[str, "os.PathLike[str]"]) -> None:
        """Writes the set (and its inputs) in the format from_file and ``--params`` read."""
        pathlib.Path(os.fspath(path)).write_text(self.to_text(), encoding="utf-8")

    def to_dict(self) -> Dict[str, float]:
        """The ten values by name."""
        return {name: getattr(self, name) for name in self.names}

    def copy(self) -> "Parameters":
        """An independent copy."""
        result = type(self)()
        result._assign(self)
        return result

    __copy__ = copy

    def __deepcopy__(self, memo: Any) -> "Parameters":
        return self.copy()

    def __reduce__(self) -> Any:
        return (self.__class__.from_text, (self.to_text(),))

    def __eq__(self, other: object) -> bool:
        if not isinstance(other, Parameters):
            return NotImplemented
        return self.to_text() == other.to_text()

    __hash__ = None  # type: ignore[assignment]  # a set changes: not a dict key

    def __repr__(self) -> str:
        defaults = _caldeor._defaults
        changed = {n: v for n, v in self.to_dict().items()
                   if v != defaults[n] or np.signbit(v) != np.signbit(defaults[n])}
        return "Parameters(" + ", ".join(f"{n}={v!r}" for n, v in changed.items()) + ")"


def _parameters(params: Optional[_caldeor._Parameters]) -> _caldeor._Parameters:
    """The set a call uses: a fresh window set for None (nothing shared between calls)."""
    if params is None:
        return _caldeor._Parameters()
    if not isinstance(params, _caldeor._Parameters):
        raise TypeError("params must be a caldeor.Parameters or None, not "
                        + type(params).__name__)
    return params


def _snapshot(params: Optional[_caldeor._Parameters]) -> Parameters:
    """A Parameters of its own for a result, so a later change of either leaves the other."""
    result = Parameters()
    if params is not None:
        result._assign(params)
    return result
