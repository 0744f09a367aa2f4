# SPDX-License-Identifier: GPL-3.0-or-later
"""StudyResult: a study's case table, one NumPy array per column, shaped like the inputs."""
from __future__ import annotations

import html
from typing import Any, Dict, Iterator, Optional, Tuple

import numpy as np

from ._parameters import Parameters

#: The columns of the case table, as ``caldeor-cli --format csv`` names them, then ``error``.
COLUMNS: Tuple[str, ...] = (
    "flux", "height", "pressure", "angle", "Ts", "Th", "nh", "ns", "outcome",
    "critical_grid_angle", "critical_angle", "margin", "turning_height", "turning_distance",
    "floor_distance", "wall_height", "error",
)
#: The outcome's two words in data, as in the CLI's CSV and JSON.
OUTCOMES: Tuple[str, ...] = ("wall", "floor")

# Each column's unit, for the notebook's table and to_xarray's attributes.
UNITS: Dict[str, str] = {
    "flux": "W/m^2", "height": "m", "pressure": "atm", "angle": "rad", "Ts": "K", "Th": "K",
    "nh": "1", "ns": "1", "critical_grid_angle": "rad", "critical_angle": "rad", "margin": "rad",
    "turning_height": "m", "turning_distance": "m", "floor_distance": "m", "wall_height": "m",
}


def _part(array: np.ndarray, key: Any) -> np.ndarray:
    """array[key], an array even where that picks one element."""
    part = array[key]
    return part if isinstance(part, np.ndarray) else np.array(part, dtype=array.dtype)


class StudyResult:
    """The case table of a study: one NumPy array per column, of the inputs' broadcast shape.

    Columns: ``r.Ts``, ``r["Ts"]``, the columns of ``caldeor-cli --format csv`` with its names
    (COLUMNS) and its values bit for bit, plus ``error``; ``r.columns`` names those computed
    (all, or what ``study(..., columns=...)`` asked for) and ``dir(r)`` lists them.

    - flux (W/m^2), height (m), pressure (atm), angle (rad): the values the Run stores
      (clamped and rounded to its steps); ``r.moved[name]`` is True where that moved the value
      given, and ``r.inputs[name]`` holds the values as given.
    - Ts, Th (K), nh, ns, critical_angle, margin (rad), the distances and heights (m): float64.
    - outcome: "wall" or "floor", as the CLI's data spells them (the window's sentence says
      "Floor"); ``to_pandas`` and ``to_xarray`` keep it categorical.
    - critical_grid_angle: NaN where the CSV says "none" (no grid angle up to 0.05 rad reaches
      the floor); wall_height: NaN where it says "floor" (the beam reaches the floor first) and
      everywhere when no wall was given.
    - turning_height and turning_distance are NaN where the beam reaches the floor,
      floor_distance where it goes on to the wall: NaN is the CSV's empty field.
    - error: "" for a case that was studied, else the program's message ("Floating point
      division by zero"), with NaN in every number and "" as its outcome. ``r.ok`` is
      ``r.error == ""``.

    Shape: like a NumPy array, a result has ``shape``, ``size`` and ``ndim``; scalar inputs give
    a result of shape () whose columns are scalars. An integer, a slice or a boolean mask
    (``r[r.outcome == "floor"]``) gives a StudyResult of those cases. ``len(r)`` is the length of
    the first axis and iterating gives the results along it, as NumPy does (a 0-d result has
    no len); ``r.size`` counts the cases.

    ``r.params`` and ``r.wall`` are the set and the wall distance used (the set a copy of
    its own); ``r.start`` the first row's index in the whole table (study_chunks).
    """

    def __init__(self, columns: Dict[str, np.ndarray], inputs: Dict[str, Any],
                 moved: Dict[str, np.ndarray], params: Optional[Parameters],
                 wall: Optional[np.ndarray], shape: Tuple[int, ...], start: int = 0) -> None:
        self._columns = columns
        self._shape = tuple(shape)
        #: The inputs as given, broadcast to the result's shape.
        self.inputs = inputs
        #: For each input, True where the Run's rules moved the value given.
        self.moved = moved
        self._params = params
        self._wall = wall
        #: The index of the first row in the whole table (study_chunks).
        self.start = start

    @property
    def columns(self) -> Tuple[str, ...]:
        """The names of the columns computed, in COLUMNS' order."""
        return tuple(name for name in COLUMNS if name in self._columns)

    @property
    def shape(self) -> Tuple[int, ...]:
        """The inputs' broadcast shape."""
        return self._shape

    @property
    def ndim(self) -> int:
        return len(self._shape)

    @property
    def size(self) -> int:
        """The number of cases."""
        return int(np.prod(self._shape, dtype=np.int64))

    @property
    def params(self) -> Parameters:
        """The parameter set used: a copy of the result's own."""
        if self._params is None:
            self._params = Parameters()
        return self._params

    @property
    def wall(self) -> Any:
        """The wall distance used, m: None, a float, or an array of the result's shape."""
        if self._wall is None or self._wall.ndim == 0:
            return None if self._wall is None else float(self._wall)
        return self._wall

    def _column(self, name: str) -> Any:
        column = self._columns[name]
        return column[()] if isinstance(column, np.ndarray) and column.ndim == 0 else column

    def __getitem__(self, key: Any) -> Any:
        if isinstance(key, str):
            if key not in self._columns:
                raise KeyError(f"no column '{key}'; the columns are " + ", ".join(self.columns))
            return self._column(key)
        if not self._shape:
            raise IndexError("a result of scalar inputs has no cases to index")
        columns = {n: _part(c, key) for n, c in self._columns.items()}
        inputs = {n: _part(np.asarray(v), key) for n, v in self.inputs.items()}
        moved = {n: _part(v, key) for n, v in self.moved.items()}
        wall = _part(self._wall, key) if self._wall is not None and self._wall.ndim else \
            self._wall
        shape = np.shape(next(iter(columns.values()))) if columns else np.empty(
            self._shape)[key].shape
        return StudyResult(columns, inputs, moved, self._params, wall, shape, self.start)

    def __getattr__(self, name: str) -> Any:
        columns = self.__dict__.get("_columns", {})
        if name in columns:
            return self._column(name)
        if name in COLUMNS:
            raise AttributeError(f"the column '{name}' was not computed: the study was asked "
                                 "for " + ", ".join(self.columns))
        raise AttributeError(f"'StudyResult' has no attribute '{name}'")

    def __dir__(self) -> list:
        return sorted(set(super().__dir__()) | set(self.columns))

    def __len__(self) -> int:
        if not self._shape:
            raise TypeError("len() of a result of scalar inputs")
        return self._shape[0]

    def __iter__(self) -> Iterator["StudyResult"]:
        if not self._shape:
            raise TypeError("iteration over a result of scalar inputs")
        for i in range(self._shape[0]):
            yield self[i]

    def keys(self) -> Tuple[str, ...]:
        """The names of the columns, as a mapping's keys: dict(r) is to_dict()."""
        return self.columns

    @property
    def ok(self) -> Any:
        """True where the case was studied, False where it failed."""
        ok = self._columns["error"] == ""
        return ok[()] if ok.ndim == 0 else ok

    def to_dict(self) -> Dict[str, Any]:
        """The columns as a dict of arrays."""
        return {name: self._column(name) for name in self.columns}

    def to_pandas(self) -> Any:
        """A pandas DataFrame, one row per case in C order; outcome is categorical."""
        try:
            import pandas  # type: ignore[import]
        except ImportError as error:
            raise ImportError("to_pandas needs pandas (Debian: python3-pandas)") from error
        data = {}
        for name in self.columns:
            column = self._columns[name].reshape(-1)
            if name == "outcome":
                words = column.astype(object)
                words[column == ""] = None  # a failed case has no outcome
                column = pandas.Categorical(words, categories=list(OUTCOMES))
            data[name] = column
        index = pandas.RangeIndex(self.start, self.start + self.size)
        return pandas.DataFrame(data, index=index)

    def to_xarray(self) -> Any:
        """An xarray Dataset of the computed columns, whose coordinates are the inputs.

        An axis along which one input alone varies is named after it, with that input's given
        values as its coordinate, so ``study(flux[:, None], 0.005, 1, angle)`` gives a Dataset
        of dimensions ("flux", "angle"); other axes are dim_0, dim_1 ... and every input is a
        coordinate over the dimensions it varies along. The stored inputs are the variables
        flux_stored ... (they differ from the coordinates where ``moved``). outcome is
        categorical: the codes 0 ("wall") and 1 ("floor"), -1 for a failed case, with the
        words in its ``categories`` attribute.
        """
        try:
            import xarray  # type: ignore[import]
        except ImportError as error:
            raise ImportError("to_xarray needs xarray (Debian: python3-xarray)") from error
        dims = [f"dim_{d}" for d in range(self.ndim)]
        varying: Dict[str, Tuple[int, ...]] = {}
        for name, value in self.inputs.items():
            given = np.asarray(value)
            strides = given.strides
            varying[name] = tuple(d for d in range(self.ndim)
                                  if self._shape[d] > 1 and strides[d] != 0)
        for d in range(self.ndim):
            alone = [n for n, axes in varying.items() if axes == (d,)]
            others = [n for n, axes in varying.items() if d in axes and axes != (d,)]
            if len(alone) == 1 and not others:
                dims[d] = alone[0]
        coords: Dict[str, Any] = {}
        for name, value in self.inputs.items():
            axes = varying[name]
            index: Tuple[Any, ...] = tuple(slice(None) if d in axes else 0
                                           for d in range(self.ndim))
            coords[name] = ([dims[d] for d in axes], np.asarray(value)[index],
                            {"units": UNITS[name]})
        if self._wall is not None:
            wall = np.broadcast_to(self._wall, self._shape) if self._shape else self._wall
            strides = wall.strides if self._shape else ()
            axes = tuple(d for d in range(self.ndim) if self._shape[d] > 1 and strides[d] != 0)
            index = tuple(slice(None) if d in axes else 0 for d in range(self.ndim))
            coords["wall"] = ([dims[d] for d in axes], np.asarray(wall)[index], {"units": "m"})
        data: Dict[str, Any] = {}
        for name in self.columns:
            column = self._columns[name]
            if name == "outcome":
                codes = np.full(column.shape, -1, dtype=np.int8)
                for code, word in enumerate(OUTCOMES):
                    codes[column == word] = code
                data[name] = (dims, codes, {"categories": list(OUTCOMES)})
            elif name in self.inputs:
                data[f"{name}_stored"] = (dims, column, {"units": UNITS[name]})
            else:
                data[name] = (dims, column, {"units": UNITS.get(name, "")})
        return xarray.Dataset(data, coords=coords)

    def __repr__(self) -> str:
        failed = int(np.count_nonzero(~np.asarray(self.ok)))
        shown = ", ".join(self.columns) if len(self.columns) < len(COLUMNS) else "all"
        return (f"<caldeor.StudyResult shape={self._shape} cases={self.size} failed={failed} "
                f"columns: {shown}>")

    def _repr_html_(self) -> str:
        rows = min(self.size, 10)
        head = "".join(f"<th>{html.escape(n)}"
                       + (f" ({html.escape(UNITS[n])})" if n in UNITS else "") + "</th>"
                       for n in self.columns)
        body = []
        flat = {n: self._columns[n].reshape(-1) for n in self.columns}
        for i in range(rows):
            cells = "".join(f"<td>{html.escape(str(flat[n][i]))}</td>" for n in self.columns)
            body.append(f"<tr>{cells}</tr>")
        more = (f"<p>{self.size - rows} more of {self.size} cases</p>"
                if self.size > rows else "")
        return (f"<p>caldeor.StudyResult, shape {self._shape}</p><table><thead><tr>{head}</tr>"
                f"</thead><tbody>{''.join(body)}</tbody></table>{more}")
