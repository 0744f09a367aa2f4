# SPDX-License-Identifier: GPL-3.0-or-later
"""Caldeor: the optics of the air above a heated floor, for NumPy.

The same beam study as ``caldeor-cli``, with the same digits: each case is a heat flux into the
floor (W/m^2), a beam height (m), a pressure (atm) and an angle below the horizontal (rad),
read and accepted exactly as the Caldeor window's Run reads its four boxes.

    >>> import numpy as np, caldeor
    >>> r = caldeor.study(500, 0.005, 1, np.array([0.002, 0.006]))
    >>> r.outcome
    array(['wall', 'Floor'], dtype='<U5')
    >>> caldeor.run(500, 0.005, 1, 0.002).Ts
    '500.6'

study         the case table as NumPy arrays, one per column of ``caldeor-cli --format csv``
study_chunks  the same, a chunk of rows at a time, for sweeps larger than memory
run           the window's own texts for one case
Parameters    the ten calibration parameters, their presets and parameter files
fit           free parameters fitted to measurements, as ``caldeor-cli fit`` fits them
number_text   numbers as the program writes them (15 significant digits)
"""

import collections
import os
import pathlib

import numpy as np

from . import _caldeor
from ._caldeor import ParameterFileError

__all__ = [
    "COLUMNS",
    "FitReport",
    "FitStatus",
    "FittedParameter",
    "MeasurementError",
    "Parameters",
    "ParameterFileError",
    "RunTexts",
    "fit",
    "StudyResult",
    "number_text",
    "run",
    "study",
    "study_chunks",
    "view",
    "render_view",
]

#: The columns of the case table, as ``caldeor-cli --format csv`` names them, then ``error``.
COLUMNS = (
    "flux", "height", "pressure", "angle", "Ts", "Th", "nh", "ns", "outcome",
    "critical_grid_angle", "critical_angle", "margin", "turning_height", "turning_distance",
    "floor_distance", "wall_height", "error",
)
_NUMBER_COLUMNS = tuple(c for c in COLUMNS if c not in ("outcome", "error"))
_INPUTS = ("flux", "height", "pressure", "angle")
_FILE_INPUTS = _INPUTS + ("wall",)
_MAX_THREADS = 1024


class Parameters(_caldeor._Parameters):
    """The ten calibration parameters of the model, with the window's start values.

    ``Parameters()`` is the window's start-up set; ``Parameters(a=0.08, b=0)`` changes some.
    Each parameter is an attribute (``T0``, ``alpha``, ``hDa``, ``hAa``, ``hDb``, ``hAb``,
    ``a``, ``b``, ``Pmin``, ``Pmax``). A value may be a number or a text; it is read as the
    window's "Change" reads its box, with "." as the decimal separator, and one that is not a
    number raises ValueError with Change's message ("'abc' is not a valid floating point
    value"). As in the window, no range is checked.

    Files: ``Parameters.from_file(path)`` and ``p.to_file(path)`` use the format of
    ``caldeor-cli --params`` and of Caldeor Explorer's saved sets (``name = value`` lines,
    ``#`` comments); a bad file raises ParameterFileError (a ValueError) naming its line. The
    case inputs such a file may hold (flux, height, pressure, angle, wall) are kept as texts
    in ``inputs`` and written back; ``study`` does not use them.

    Presets: ``Parameters.presets()`` lists Caldeor Explorer's presets with their sources;
    ``p.with_preset("Dry air, 633 nm")`` is a copy with one applied.
    """

    #: The parameters' names, in the order of the window's calibration page.
    names = tuple(_caldeor._defaults)

    def __init__(self, **values):
        super().__init__()
        for name, value in values.items():
            if name not in self.names:
                raise TypeError(f"unknown parameter '{name}'; the names are "
                                + ", ".join(self.names))
            setattr(self, name, value)

    @classmethod
    def defaults(cls):
        """The window's start-up values, as a dict of the ten names."""
        return dict(_caldeor._defaults)

    @classmethod
    def presets(cls):
        """Caldeor Explorer's presets, by name: {"parameters": {...}, "inputs": {...}, "source"}.

        The presets from the physics of air ("Window defaults", "Dry air, 633 nm", ...; a
        scene's inputs too) with the source of their values, and the calibration panel's
        "Dry air", which sets a and b only.
        """
        return {name: {"parameters": dict(v["parameters"]), "inputs": dict(v["inputs"]),
                       "source": v["source"]} for name, v in _caldeor._presets.items()}

    def with_preset(self, name):
        """A copy with the preset's parameters, and a scene's inputs, in place."""
        return self.from_text(self._with_preset(name)._to_text())

    @property
    def inputs(self):
        """Case inputs kept from a parameter file, as texts: {"flux": "500", ...}."""
        return dict(self._inputs)

    @inputs.setter
    def inputs(self, values):
        values = {str(k): str(v) for k, v in dict(values).items()}
        for name in values:
            if name not in _FILE_INPUTS:
                raise ValueError(f"unknown input '{name}'; the inputs are "
                                 + ", ".join(_FILE_INPUTS))
        # checked as a parameter file's reader checks them
        trial = _caldeor._Parameters()
        trial._inputs = values
        try:
            _caldeor._Parameters()._load_text(trial._to_text(), None)
        except ParameterFileError as error:
            raise ValueError(str(error).split(": ", 1)[1]) from None
        self._inputs = values

    @classmethod
    def from_text(cls, text, path=None):
        """The set a parameter file's text describes (see from_file)."""
        result = cls()
        if isinstance(text, str):
            text = text.encode("utf-8")
        result._load_text(bytes(text), path)
        return result

    @classmethod
    def from_file(cls, path):
        """Reads a parameter file as ``caldeor-cli --params`` reads it.

        Parameters the file does not name keep the window's start values. Raises
        ParameterFileError, whose message and ``line`` attribute name the bad line, and
        OSError when the file cannot be read.
        """
        path = os.fspath(path)
        return cls.from_text(pathlib.Path(path).read_bytes(), path)

    def to_text(self):
        """The set as a parameter file's text; from_text gives it back bit for bit."""
        return self._to_text()

    def to_file(self, path):
        """Writes the set (and its inputs) in the format from_file and ``--params`` read."""
        pathlib.Path(os.fspath(path)).write_text(self.to_text(), encoding="utf-8")

    def to_dict(self):
        """The ten values by name."""
        return {name: getattr(self, name) for name in self.names}

    def copy(self):
        """An independent copy."""
        return self.from_text(self.to_text())

    __copy__ = copy

    def __deepcopy__(self, memo):
        return self.copy()

    def __reduce__(self):
        return (self.__class__.from_text, (self.to_text(),))

    def __eq__(self, other):
        if not isinstance(other, Parameters):
            return NotImplemented
        return self.to_text() == other.to_text()

    __hash__ = None  # a set changes: not a dict key

    def __repr__(self):
        changed = {n: v for n, v in self.to_dict().items() if v != _caldeor._defaults[n]
                   or np.signbit(v) != np.signbit(_caldeor._defaults[n])}
        return "Parameters(" + ", ".join(f"{n}={v!r}" for n, v in changed.items()) + ")"


_DEFAULT_PARAMETERS = Parameters()

#: The window's texts after a Run: the four boxes as the Run leaves them, the surface
#: temperature box (to 0.1 K) and the outcome sentence.
RunTexts = collections.namedtuple("RunTexts", "flux height pressure angle Ts outcome")


def run(flux, height, pressure, angle, params=None):
    """The Caldeor window's answer for one case, as its texts.

    Each input is a number or a text, as typed into the window's box (with "."); a number is
    typed as the shortest text that reads back as the same double. Returns RunTexts: the four
    boxes as the Run leaves them (clamped to their ranges and steps), ``Ts``, the surface
    temperature box ("500.6", to 0.1 K), and ``outcome``, the sentence ("Light Beam hits the
    wall" or "Light Beam hits the Floor").

        >>> caldeor.run(500, 0.005, 1, 0.002)
        RunTexts(flux='500', height='0.005', pressure='1', angle='0.002', Ts='500.6',
                 outcome='Light Beam hits the wall')

    Where the window shows an error box, run raises with its message: ValueError for a text
    that is not a number ("'abc' is not a valid floating point value"), ZeroDivisionError,
    OverflowError or FloatingPointError for the arithmetic's failures ("Floating point
    division by zero", "Floating point overflow", "Invalid floating point operation").
    """
    texts = _caldeor._run_texts(flux, height, pressure, angle, _parameters(params))
    return RunTexts(**texts)


class StudyResult:
    """The case table of a study: one NumPy array per column, all of the inputs' broadcast shape.

    ``r.Ts``, ``r["Ts"]``: the columns of ``caldeor-cli --format csv``, with its names (see
    COLUMNS) and its values bit for bit, plus ``error``:

    - flux, height, pressure, angle: the values the Run stores (clamped and rounded to its
      steps); Ts, Th, nh, ns, critical_angle, margin, the distances: float64.
    - outcome: "wall" or "Floor" (NumPy strings; ``to_pandas`` makes it categorical).
    - critical_grid_angle: NaN where the CSV says "none" (no grid angle up to 0.05 rad reaches
      the floor); wall_height: NaN where it says "floor" (the beam reaches the floor before
      the wall) and everywhere when no wall was given.
    - turning_height and turning_distance are NaN where the beam reaches the floor,
      floor_distance where it goes on to the wall: NaN is the CSV's empty field.
    - error: "" for a case that was studied; for one that failed, the program's message
      ("'nan' is not a valid floating point value", "Floating point division by zero"),
      with NaN in every number and "" as its outcome. ``r.ok`` is ``r.error == ""``.

    ``r.inputs`` holds the inputs as given (broadcast), ``r.params`` and ``r.wall`` the set
    and the wall distance used. ``len(r)`` is the number of cases; ``r.to_pandas()`` a
    DataFrame of one row per case, in C order (the last input dimension fastest).
    """

    def __init__(self, shape, columns, inputs, params, wall, start=0):
        self.shape = tuple(shape)
        self._columns = columns
        self.inputs = inputs
        self.params = params
        self.wall = wall
        #: The index of the first row in the whole table (study_chunks).
        self.start = start

    columns = COLUMNS

    def __getitem__(self, name):
        try:
            return self._columns[name]
        except KeyError:
            raise KeyError(f"no column '{name}'; the columns are " + ", ".join(COLUMNS)) from None

    def __getattr__(self, name):
        columns = self.__dict__.get("_columns", {})
        if name in columns:
            return columns[name]
        raise AttributeError(f"'StudyResult' has no attribute '{name}'")

    def __len__(self):
        return int(np.prod(self.shape, dtype=np.int64))

    def __iter__(self):
        return iter(COLUMNS)

    def keys(self):
        return COLUMNS

    @property
    def ok(self):
        """True where the case was studied, False where it failed."""
        return self._columns["error"] == ""

    def to_dict(self):
        """The columns as a dict of arrays."""
        return {name: self._columns[name] for name in COLUMNS}

    def to_pandas(self):
        """A pandas DataFrame, one row per case; outcome is categorical ("wall", "Floor")."""
        try:
            import pandas
        except ImportError as error:
            raise ImportError("to_pandas needs pandas (Debian: python3-pandas)") from error
        data = {}
        for name in COLUMNS:
            column = self._columns[name].reshape(-1)
            if name == "outcome":
                column = pandas.Categorical(np.where(column == "", None, column),
                                            categories=["wall", "Floor"])
            data[name] = column
        index = pandas.RangeIndex(self.start, self.start + len(self))
        return pandas.DataFrame(data, index=index)

    def __repr__(self):
        failed = int(np.count_nonzero(~self.ok))
        return f"<caldeor.StudyResult shape={self.shape} cases={len(self)} failed={failed}>"


def number_text(values):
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


def _parameters(params):
    if params is None:
        return _DEFAULT_PARAMETERS
    if not isinstance(params, _caldeor._Parameters):
        raise TypeError("params must be a caldeor.Parameters or None, not "
                        + type(params).__name__)
    return params


def _threads(threads):
    if threads is None:
        return 0
    if isinstance(threads, (bool, np.bool_)) or not isinstance(threads, (int, np.integer)):
        raise TypeError("threads must be a whole number or None, not " + type(threads).__name__)
    if not 1 <= threads <= _MAX_THREADS:
        raise ValueError(f"threads must be 1 to {_MAX_THREADS}, not {threads}")
    return int(threads)


def _wall(wall):
    """A wall distance as a float, or None for no wall."""
    if wall is None:
        return None
    if isinstance(wall, (bool, np.bool_)) or not isinstance(
            wall, (int, float, np.integer, np.floating)):
        raise TypeError("wall must be a distance in metres or None, not " + type(wall).__name__)
    return float(wall)


def _input(name, value):
    """An input as an array of float64, or as indices into a list of texts."""
    array = np.asarray(value)
    if array.dtype.kind == "O":
        array = _object_input(name, array)
    kind = array.dtype.kind
    if kind in "iuf":
        return array.astype(np.float64, copy=False), None
    if kind in "US":
        if kind == "S":
            array = np.char.decode(array, "latin-1")
        texts, indices = np.unique(array, return_inverse=True)
        return indices.astype(np.int64).reshape(array.shape), [str(t) for t in texts]
    if kind == "b":
        raise TypeError(f"{name} must be numbers or texts, not booleans")
    raise TypeError(f"{name} must be numbers or texts, not {array.dtype}")


def _object_input(name, array):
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


class _Table:
    """The inputs broadcast to one shape, ready for the compiled study."""

    def __init__(self, flux, height, pressure, angle, params, wall, threads):
        self.params = _parameters(params)
        self.threads = _threads(threads)
        self.wall = _wall(wall)
        given = {n: v for n, v in zip(_INPUTS, (flux, height, pressure, angle))}
        converted = [_input(n, v) for n, v in given.items()]
        try:
            self.shape = np.broadcast_shapes(*(a.shape for a, _ in converted))
        except ValueError:
            shapes = ", ".join(f"{n} {np.shape(a)}" for n, (a, _) in zip(_INPUTS, converted))
            raise ValueError(f"the inputs do not broadcast to one shape: {shapes}") from None
        self.arrays = [np.broadcast_to(a, self.shape) for a, _ in converted]
        self.texts = [t for _, t in converted]
        self.inputs = {n: np.broadcast_to(np.asarray(v), self.shape) for n, v in given.items()}
        self.size = int(np.prod(self.shape, dtype=np.int64))

    def rows(self, begin, end):
        numbers, outcome, failures = _caldeor._study_rows(
            list(self.shape), self.arrays, self.texts, begin, end, self.params, self.wall,
            self.threads)
        columns = dict(zip(_NUMBER_COLUMNS, numbers))
        columns["outcome"] = outcome
        error = np.full(end - begin, "", dtype=object)
        if failures:
            indices, messages = zip(*failures)
            error[np.asarray(indices, dtype=np.int64) - begin] = list(messages)
        columns["error"] = error
        return columns


def study(flux, height, pressure, angle, *, params=None, wall=None, threads=None):
    """Studies a table of cases: the values of ``caldeor-cli --format csv``, as NumPy arrays.

    flux      heat flux into the floor, W/m^2 (the Run keeps 0 ... 1000)
    height    beam height above the floor, m (0.001 ... 2, to the millimetre)
    pressure  air pressure, atm (Pmin ... Pmax, to 0.01 atm)
    angle     angle of the beam below the horizontal, rad (0 ... 0.05, to 1E-5)

    Each input is a number, a text or an array of either; they broadcast as NumPy arrays do,
    so ``study(flux[:, None], 0.005, 1, angle[None, :])`` is the sweep of every flux with
    every angle, and the result has their broadcast shape. Numbers are read as the window
    reads the shortest text that gives the same double back; texts as it reads a box ("."
    as the separator). Integer and floating dtypes are taken; booleans, complex numbers and
    other objects raise TypeError.

    params    a caldeor.Parameters (default: the window's start-up set)
    wall      the distance of a wall from the source, m: adds wall_height (default: none)
    threads   threads that compute the cases, 1 to 1024 (default: one per processor)

    Returns a StudyResult: ``r.Ts``, ``r["outcome"]``, ``r.error``, ... one array per column
    of the CSV (see COLUMNS and help(caldeor.StudyResult)). A case that fails (a text that is
    not a number, NaN, an arithmetic failure of the parameter set) gives NaN in its row and
    the program's message in ``r.error``; it raises nothing. Bad arguments raise TypeError or
    ValueError.

    The cases are computed without the interpreter lock, on threads, in chunks of 1,024 rows
    directly into the result's arrays; cases that share flux, height and pressure with the
    case before them (the last axis varying) share their study, as the CLI's sweeps do. Ctrl+C
    stops a long study (KeyboardInterrupt). For a table larger than memory, study_chunks gives
    it a chunk of rows at a time.

        >>> r = caldeor.study(np.array([0, 500]), 0.002, 1, 0.003, wall=0.5)
        >>> r.outcome
        array(['Floor', 'wall'], dtype='<U5')
        >>> caldeor.number_text(r.wall_height)
        array(['0.000499995501640838', '0.000905856310430718'], dtype=object)
    """
    table = _Table(flux, height, pressure, angle, params, wall, threads)
    columns = {n: c.reshape(table.shape) for n, c in table.rows(0, table.size).items()}
    return StudyResult(table.shape, columns, table.inputs, table.params, table.wall)


def study_chunks(flux, height, pressure, angle, *, rows=1 << 20, params=None, wall=None,
                 threads=None):
    """The table of study(), a chunk of at most ``rows`` cases at a time.

    Yields StudyResults of one dimension, in C order of the broadcast shape (the last input
    dimension fastest, as the CLI's sweeps: flux outermost, angle innermost); each chunk's
    ``start`` is the index of its first case in the whole table. Memory stays that of one
    chunk however large the table: the inputs are not copied to the broadcast shape.

        >>> for chunk in caldeor.study_chunks(flux[:, None], 0.005, 1, angle,  # doctest: +SKIP
        ...                                   rows=100_000):
        ...     chunk.to_pandas().to_csv(f"part-{chunk.start}.csv")
    """
    if isinstance(rows, (bool, np.bool_)) or not isinstance(rows, (int, np.integer)):
        raise TypeError("rows must be a whole number, not " + type(rows).__name__)
    if rows < 1:
        raise ValueError(f"rows must be at least 1, not {rows}")
    table = _Table(flux, height, pressure, angle, params, wall, threads)

    def chunks():
        for begin in range(0, table.size, rows):
            end = min(table.size, begin + rows)
            inputs = {n: _flat_slice(v, begin, end) for n, v in table.inputs.items()}
            yield StudyResult((end - begin,), table.rows(begin, end), inputs, table.params,
                              table.wall, start=begin)

    return chunks()


def _flat_slice(array, begin, end):
    """Elements begin ... end - 1 of a broadcast array in C order, copying only those."""
    index = np.unravel_index(np.arange(begin, end), array.shape) if array.ndim else ()
    return array[index] if array.ndim else np.full(end - begin, array[()])


#: A free parameter of a fit: its start value, fitted value (None unless the fit converged)
#: and standard error (None where it cannot be given).
FittedParameter = collections.namedtuple("FittedParameter", "name start value error")

if hasattr(_caldeor, "_fit"):
    from ._caldeor import FitStatus, MeasurementError
else:  # a build without GSL has no fit
    FitStatus = MeasurementError = None


class FitReport:
    """The report of a fit, as ``caldeor-cli fit --format json`` gives it.

    status               a FitStatus: CONVERGED, NOT_CONVERGED, UNDETERMINED or CANCELLED
    converged            status is CONVERGED
    reason               one sentence on how it ended
    undetermined         what the measurements leave undetermined, one statement each
    parameters           the free parameters, FittedParameter(name, start, value, error)
    correlation          their correlations, a square array (empty without standard errors)
    fitted               the whole set at the fitted values (Parameters), None unless converged
    chi2, degrees_of_freedom, iterations
    errors_scaled        without sigmas, the errors are scaled by sqrt(chi^2 / dof)
    residuals            one entry per measured value, in the file's order: a dict of arrays
                         line, quantity, measured, sigma, model and residual ((model -
                         measured) / sigma); NaN where the study gives no value
    """

    def __init__(self, report):
        self.status = report["status"]
        self.converged = self.status == FitStatus.CONVERGED
        self.reason = report["reason"]
        self.undetermined = list(report["undetermined"])
        self.parameters = [FittedParameter(n, s, v if self.converged else None, e)
                           for n, s, v, e in report["parameters"]]
        self.correlation = np.array(report["correlation"], dtype=np.float64).reshape(
            (len(report["correlation"]), -1) if report["correlation"] else (0, 0))
        self.fitted = (Parameters.from_text(report["fitted"]._to_text()) if self.converged
                       else None)
        self.chi2 = report["chi2"]
        self.degrees_of_freedom = report["degrees_of_freedom"]
        self.errors_scaled = report["errors_scaled"]
        self.iterations = report["iterations"]
        rows = report["residuals"]
        columns = list(zip(*rows)) if rows else [()] * 6
        self.residuals = {
            "line": np.array(columns[0], dtype=np.int64),
            "quantity": np.array(columns[1], dtype=str),
            "measured": np.array(columns[2], dtype=np.float64),
            "sigma": np.array(columns[3], dtype=np.float64),
            "model": np.array([np.nan if v is None else v for v in columns[4]], dtype=np.float64),
            "residual": np.array([np.nan if v is None else v for v in columns[5]],
                                 dtype=np.float64),
        }

    def __repr__(self):
        values = ", ".join(f"{p.name}={p.value!r}" for p in self.parameters)
        return f"<caldeor.FitReport {self.status.name.lower()}: {values}; chi2={self.chi2!r}>"


def _measurement_text(measured):
    """A measurement table as CSV text: from a path, a file object or columns of values."""
    if hasattr(measured, "read"):
        text = measured.read()
        return (text.encode("utf-8") if isinstance(text, str) else bytes(text)), "measurements"
    if isinstance(measured, (str, bytes, os.PathLike)):
        path = os.fspath(measured)
        return pathlib.Path(path).read_bytes(), str(path)
    if hasattr(measured, "items") or hasattr(measured, "to_dict"):
        columns = {str(k): np.asarray(v).reshape(-1) for k, v in dict(measured.items()).items()}
        if len({len(v) for v in columns.values()}) > 1:
            raise ValueError("the measurement columns differ in length")

        def field(value):
            if isinstance(value, (str, np.str_)):
                return str(value)
            value = float(value)
            return "" if np.isnan(value) else _caldeor._round_trip_text(value)

        for name in columns:
            if "," in name or '"' in name or "\n" in name:
                raise ValueError(f"a measurement column may not be named '{name}'")
        lines = [",".join(columns)]
        for row in zip(*columns.values()):
            texts = [field(v) for v in row]
            if any(c in t for t in texts for c in ',"\r\n'):
                raise ValueError("a measurement text may not hold a comma, a quote or a line end")
            lines.append(",".join(texts))
        return ("\n".join(lines) + "\n").encode("utf-8"), "measurements"
    raise TypeError("measured must be a path, a file object or a mapping of columns, not "
                    + type(measured).__name__)


def fit(measured, free, *, params=None, wall=None, max_iterations=100, progress=None):
    """Fits free parameters to measurements, as ``caldeor-cli fit`` does.

    measured        the measurements: a path of a CSV file, a file object, or a mapping of
                    columns (a dict of arrays, a pandas DataFrame; NaN: not measured). The
                    columns are those of ``caldeor-cli fit --measured``: the inputs flux,
                    height, pressure and angle (a missing one takes params.inputs or the
                    window's start value), an optional wall, the measured quantities Ts,
                    critical_angle, turning_distance, floor_distance and wall_height, and
                    sigma_<quantity>, each value's standard uncertainty.
    free            the parameters to fit: "alpha,a" or ["alpha", "a"]
    params          the start values and the fixed parameters (default: the window's set)
    wall            the wall distance for wall_height, m (default: params.inputs["wall"])
    max_iterations  stop after this many iterations
    progress        called as progress(iteration, chi2) after each iteration; False cancels

    Weighted least squares by Levenberg-Marquardt (GSL), the interpreter free while it runs;
    Ctrl+C stops it. Returns a FitReport. A file the fit cannot use raises MeasurementError (a
    ValueError naming the line), a fit that cannot start ValueError, with the program's
    messages.

        >>> truth = caldeor.Parameters(alpha=6, a=0.08)
        >>> flux, height = np.linspace(100, 1000, 10), np.array([[0.005], [0.02]])
        >>> r = caldeor.study(flux, height, 1, 0, params=truth)
        >>> measured = {"flux": r.flux, "height": r.height, "critical_angle": r.critical_angle}
        >>> report = caldeor.fit(measured, "alpha,a")
        >>> report.converged, [round(p.value, 6) for p in report.parameters]
        (True, [6.0, 0.08])
    """
    if FitStatus is None:
        raise NotImplementedError("this build of caldeor has no fit (it needs GSL)")
    if not isinstance(free, str):
        free = ",".join(free)
    if isinstance(max_iterations, (bool, np.bool_)) or not isinstance(
            max_iterations, (int, np.integer)):
        raise TypeError("max_iterations must be a whole number")
    if progress is not None and not callable(progress):
        raise TypeError("progress must be callable or None")
    wall = _wall(wall)
    text, source = _measurement_text(measured)
    report = _caldeor._fit(text, source, free, _parameters(params), wall, int(max_iterations),
                           progress)
    return FitReport(report)


from ._view import VIEW_COLUMNS, ViewResult, render_view, view  # noqa: E402,F401
