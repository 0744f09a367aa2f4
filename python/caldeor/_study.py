# SPDX-License-Identifier: GPL-3.0-or-later
"""study and study_chunks: tables of cases as NumPy arrays."""
from __future__ import annotations

import math
from typing import Any, Dict, Iterable, Iterator, Optional, Sequence, Tuple

import numpy as np

from . import _caldeor
from ._inputs import (INPUTS, input_array, moved_values, threads_count, wall_array,
                      warn_moved)
from ._parameters import _parameters, _snapshot
from ._result import COLUMNS, StudyResult

# What a study computes when columns= names nothing.
_COMPUTED = tuple(c for c in COLUMNS if c != "error")
#: study_chunks' default chunk: some 7 MB of columns and inputs a chunk (about 230 bytes a
#: row), the last chunk's and the next one's, so that a sweep of any size stays under 64 MiB.
DEFAULT_CHUNK_ROWS = 1 << 15


_NUMBER_COLUMNS = tuple(_caldeor._number_columns)
_SCALAR_TYPES: Tuple[type, ...] = (float, int, np.float64, np.float32, np.int64, np.int32)


def _scalar_study(values: Tuple[Any, ...], params: Any, wall: Any, columns: Any,
                  strict: bool) -> Optional[StudyResult]:
    """study() of four plain numbers, without arrays on the way in; None where it does not
    apply (texts, arrays, units, a bad wall), for the general way to take or refuse."""
    if wall is not None and (type(wall) not in _SCALAR_TYPES or not 0 <= wall < np.inf):
        return None
    wanted = _wanted(columns)
    computed = _COMPUTED if columns is None else [c for c in _COMPUTED
                                                  if c in wanted or c in INPUTS]
    used = _parameters(params)
    flux, height, pressure, angle = (float(v) for v in values)
    numbers, outcome, error = _caldeor._study_case(
        flux, height, pressure, angle, used, None if wall is None else float(wall), computed)
    stored = dict(zip(_NUMBER_COLUMNS, numbers))
    kept: Dict[str, Any] = {n: np.float64(stored[n]) for n in _NUMBER_COLUMNS if n in wanted}
    if "outcome" in wanted:
        kept["outcome"] = np.str_(outcome)
    kept["error"] = np.array(error, dtype=object)
    # as moved_values: a few units in the last place are a decimal step written in binary
    moved: Dict[str, Any] = {n: np.bool_(error == "" and v == v and
                                         abs(stored[n] - v) > 4 * math.ulp(v))
                             for n, v in zip(INPUTS, values)}
    if any(moved.values()):
        read = {n: np.asarray(v, dtype=np.float64) for n, v in zip(INPUTS, values)}
        warn_moved("caldeor.study", read, {n: np.asarray(stored[n]) for n in INPUTS},
                   {n: np.asarray(m) for n, m in moved.items()}, {n: () for n in INPUTS},
                   strict)
    inputs = dict(zip(INPUTS, values))  # as given: numbers
    return StudyResult(kept, inputs, moved, None if params is None else _snapshot(used),
                       None if wall is None else np.asarray(wall, dtype=np.float64), ())


def _wanted(columns: Optional[Iterable[str]]) -> Tuple[str, ...]:
    if columns is None:
        return COLUMNS
    if isinstance(columns, str):
        columns = (columns,)
    names = tuple(columns)
    for name in names:
        if not isinstance(name, str) or name not in COLUMNS:
            raise ValueError(f"columns: no column {name!r}; the columns are "
                             + ", ".join(COLUMNS))
    return tuple(c for c in COLUMNS if c in names or c == "error")


class _Table:
    """The inputs broadcast to one shape, ready for the compiled study."""

    def __init__(self, flux: Any, height: Any, pressure: Any, angle: Any, params: Any,
                 wall: Any, threads: Any, columns: Any, angle_unit: Optional[str],
                 pressure_unit: Optional[str]) -> None:
        self.given_params = params
        self.params = _parameters(params)
        self.threads = threads_count(threads)
        given = dict(zip(INPUTS, (flux, height, pressure, angle)))
        units = {"angle": angle_unit, "pressure": pressure_unit}
        converted = {n: input_array(n, v, units.get(n)) for n, v in given.items()}
        wall_values = wall_array(wall)
        shapes = [a.shape for a, _, _ in converted.values()]
        try:
            self.shape = np.broadcast_shapes(
                *shapes, *(() if wall_values is None else (wall_values.shape,)))
        except ValueError:
            described = ", ".join(f"{n} {a.shape}" for n, (a, _, _) in converted.items())
            if wall_values is not None:
                described += f", wall {wall_values.shape}"
            raise ValueError(f"the inputs do not broadcast to one shape: {described}") from None
        self.given_shapes = {n: a.shape for n, (a, _, _) in converted.items()}
        self.arrays = [np.broadcast_to(a, self.shape) for a, _, _ in converted.values()]
        self.texts = [t for _, t, _ in converted.values()]
        self.read = {n: np.broadcast_to(r, self.shape) for n, (_, _, r) in converted.items()}
        self.inputs = {n: np.broadcast_to(np.asarray(v), self.shape) if not hasattr(v, "units")
                       else self.read[n] for n, v in given.items()}
        self.wall = None if wall_values is None else np.broadcast_to(wall_values, self.shape)
        self.wall_given = wall_values
        self.size = int(np.prod(self.shape, dtype=np.int64))
        self.columns = _wanted(columns)
        # the inputs are always studied: the warning compares them with the values given
        self.computed = [c for c in _COMPUTED if c in self.columns or c in INPUTS]

    def rows(self, begin: int, end: int) -> Dict[str, np.ndarray]:
        computed, failures = _caldeor._study_rows(
            list(self.shape), self.arrays, self.texts, begin, end, self.params,
            None if self.wall is None or "wall_height" not in self.computed else self.wall,
            self.threads, self.computed)
        columns = dict(computed)
        error = np.full(end - begin, "", dtype=object)
        if failures:
            indices, messages = zip(*failures)
            error[np.asarray(indices, dtype=np.int64) - begin] = list(messages)
        columns["error"] = error
        return columns

    def result(self, columns: Dict[str, np.ndarray], read: Dict[str, np.ndarray],
               inputs: Dict[str, Any], wall: Optional[np.ndarray], shape: Tuple[int, ...],
               strict: bool, function: str, start: int = 0) -> StudyResult:
        columns = {n: c.reshape(shape) for n, c in columns.items()}
        ok = columns["error"] == ""
        moved = moved_values({n: read[n].reshape(shape) for n in INPUTS}, columns, ok)
        warn_moved(function, read, columns, moved,
                   self.given_shapes if shape == self.shape else {n: shape for n in INPUTS},
                   strict)
        kept = {n: c for n, c in columns.items() if n in self.columns}
        params = None if self.given_params is None else _snapshot(self.params)
        return StudyResult(kept, inputs, moved, params, wall, shape, start)


def study(flux: Any, height: Any, pressure: Any, angle: Any, *,
          params: Optional[_caldeor._Parameters] = None, wall: Any = None,
          columns: Optional[Sequence[str]] = None, angle_unit: Optional[str] = None,
          pressure_unit: Optional[str] = None, strict: bool = False,
          threads: Optional[int] = None) -> StudyResult:
    """Studies a table of cases: the values of ``caldeor-cli --format csv``, as NumPy arrays.

    Parameters
    ----------
    flux : number, text or array
        Heat flux into the floor, W/m^2. The Run keeps 0 ... 1000.
    height : number, text or array
        Beam height above the floor, m. The Run keeps 0.001 ... 2, to the millimetre.
    pressure : number, text or array
        Air pressure, atm (or pressure_unit). The Run keeps Pmin ... Pmax, to 0.01 atm.
    angle : number, text or array
        Angle of the beam below the horizontal, rad (or angle_unit). The Run keeps
        0 ... 0.05, to 1E-5.
    params : Parameters, optional
        The parameter set (default: a fresh copy of the window's start-up set).
    wall : number, text or array, optional
        The distance of a wall from the source, m, 0 or more: adds wall_height. Broadcasts
        like the inputs. Default: no wall.
    columns : sequence of str, optional
        The columns to compute (see COLUMNS; error always comes). ``("Ts", "outcome")`` skips
        the critical angles' searches and the beam's distances. Default: all.
    angle_unit : {"rad", "mrad", "deg"}, optional
        The unit of angle; pressure_unit : {"atm", "hPa", "Pa"}, optional, that of pressure.
        A value in another unit is converted to rad or atm first, exactly as Caldeor
        Explorer's boxes convert, and the Run's rules then apply. A pint Quantity carries its
        own unit (flux, height and wall too).
    strict : bool
        Raise ValueError, not CaldeorInputWarning, when the Run's rules move an input value.
    threads : int, optional
        Threads that compute the cases, 1 to 1024. Default: the processors this process may
        use (its CPU affinity and its cgroup's quota).

    Returns
    -------
    StudyResult
        One array per column, of the inputs' broadcast shape (scalars for scalar inputs).

    Notes
    -----
    The inputs broadcast as NumPy arrays do, so ``study(flux[:, None], 0.005, 1, angle)`` is
    every flux with every angle. Numbers are read as the window reads the shortest text that
    gives the same double back; texts as it reads a box ("." as the separator). The Run's
    rules clamp and round the values, as the window does; where that moves a value given, one
    CaldeorInputWarning per call says how many values of which input moved and the largest
    move, and ``r.moved`` says which. A case that fails (a text that is not a number, NaN, an
    arithmetic failure of the set) gives NaN and the program's message in ``r.error``; it
    raises nothing. Bad arguments raise TypeError or ValueError naming the argument.

    The cases are computed without the interpreter lock, on threads; Ctrl+C stops a long study
    (KeyboardInterrupt). For a table larger than memory, study_chunks gives it a chunk at a time.

    Examples
    --------
    >>> r = caldeor.study(np.array([0, 500]), 0.002, 1, 0.003, wall=0.5)
    >>> r.outcome
    array(['floor', 'wall'], dtype='<U5')
    >>> caldeor.number_text(r.wall_height)
    array(['0.000499995501640838', '0.000905856310430718'], dtype=object)
    """
    values = (flux, height, pressure, angle)
    if angle_unit is None and pressure_unit is None and all(
            type(v) in _SCALAR_TYPES for v in values):
        threads_count(threads)
        result = _scalar_study(values, params, wall, columns, strict)
        if result is not None:
            return result
    table = _Table(flux, height, pressure, angle, params, wall, threads, columns, angle_unit,
                   pressure_unit)
    return table.result(table.rows(0, table.size), table.read, table.inputs, table.wall,
                        table.shape, strict, "caldeor.study")


def study_chunks(flux: Any, height: Any, pressure: Any, angle: Any, *,
                 rows: int = DEFAULT_CHUNK_ROWS,
                 params: Optional[_caldeor._Parameters] = None, wall: Any = None,
                 columns: Optional[Sequence[str]] = None, angle_unit: Optional[str] = None,
                 pressure_unit: Optional[str] = None, strict: bool = False,
                 threads: Optional[int] = None) -> Iterator[StudyResult]:
    """The table of study(), a chunk of at most ``rows`` cases at a time (default 32,768).

    Takes study()'s arguments. Yields StudyResults of one dimension, in C order of the
    broadcast shape (the last input dimension fastest, as the CLI's sweeps: flux outermost,
    angle innermost); each chunk's ``start`` is the index of its first case in the whole table.
    Memory stays that of one chunk however large the table (the inputs are not copied to the
    broadcast shape): the default keeps a sweep of 10^7 cases under 64 MiB. Each chunk warns of
    its own moved values.

        >>> for chunk in caldeor.study_chunks(flux[:, None], 0.005, 1, angle,  # doctest: +SKIP
        ...                                   rows=100_000):
        ...     np.savez(f"part-{chunk.start}.npz", **chunk.to_dict())
    """
    if isinstance(rows, (bool, np.bool_)) or not isinstance(rows, (int, np.integer)):
        raise TypeError("rows must be a whole number, not " + type(rows).__name__)
    if rows < 1:
        raise ValueError(f"rows must be at least 1, not {rows}")
    table = _Table(flux, height, pressure, angle, params, wall, threads, columns, angle_unit,
                   pressure_unit)

    def chunks() -> Iterator[StudyResult]:
        for begin in range(0, table.size, int(rows)):
            end = min(table.size, begin + int(rows))
            read = {n: _flat_slice(v, begin, end) for n, v in table.read.items()}
            inputs = {n: _flat_slice(v, begin, end) for n, v in table.inputs.items()}
            wall_part = None if table.wall is None else _flat_slice(table.wall, begin, end)
            yield table.result(table.rows(begin, end), read, inputs, wall_part, (end - begin,),
                               strict, "caldeor.study_chunks", start=begin)

    return chunks()


def _flat_slice(array: np.ndarray, begin: int, end: int) -> np.ndarray:
    """Elements begin ... end - 1 of a broadcast array in C order, copying only those."""
    if not array.ndim:
        return np.full(end - begin, array[()])
    index = np.unravel_index(np.arange(begin, end), array.shape)
    return array[index]
