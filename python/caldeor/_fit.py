# SPDX-License-Identifier: GPL-3.0-or-later
"""fit: free parameters fitted to measurements, as ``caldeor-cli fit`` fits them."""
import collections
import os
import pathlib
from typing import Any, Callable, Iterable, Optional, Tuple, Union

import numpy as np

from . import _caldeor
from ._inputs import wall_array
from ._parameters import Parameters, _parameters


def _fit_wall(wall: Any) -> Optional[float]:
    """One wall distance for every row, or None."""
    array = wall_array(wall)
    if array is None:
        return None
    if array.ndim:
        raise ValueError("wall must be one distance for every measurement; a wall column in "
                         "the measurements gives each row its own")
    return float(array)


#: A free parameter of a fit: its start value, fitted value (None unless the fit converged)
#: and standard error (None where it cannot be given).
FittedParameter = collections.namedtuple("FittedParameter", "name start value error")

if hasattr(_caldeor, "_fit"):
    from ._caldeor import FitStatus, MeasurementError
else:  # a build without GSL has no fit
    FitStatus = MeasurementError = None  # type: ignore[misc,assignment]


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
                         measured) / sigma; NaN where the study gives no value), and the
                         row's flux, height, pressure and angle as a Run stores them
    """

    def __init__(self, report: Any) -> None:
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
        columns = list(zip(*rows)) if rows else [()] * 10
        self.residuals = {
            "line": np.array(columns[0], dtype=np.int64),
            "quantity": np.array(columns[1], dtype=str),
            "measured": np.array(columns[2], dtype=np.float64),
            "sigma": np.array(columns[3], dtype=np.float64),
            "model": np.array([np.nan if v is None else v for v in columns[4]], dtype=np.float64),
            "residual": np.array([np.nan if v is None else v for v in columns[5]],
                                 dtype=np.float64),
            "flux": np.array(columns[6], dtype=np.float64),
            "height": np.array(columns[7], dtype=np.float64),
            "pressure": np.array(columns[8], dtype=np.float64),
            "angle": np.array(columns[9], dtype=np.float64),
        }

    def __repr__(self) -> str:
        values = ", ".join(f"{p.name}={p.value!r}" for p in self.parameters)
        return f"<caldeor.FitReport {self.status.name.lower()}: {values}; chi2={self.chi2!r}>"


def _measurement_text(measured: Any) -> Tuple[bytes, str]:
    """A measurement table as CSV text: from a path, a file object or columns of values."""
    if hasattr(measured, "read"):
        text = measured.read()
        return (text.encode("utf-8") if isinstance(text, str) else bytes(text)), "measurements"
    if isinstance(measured, (str, bytes, os.PathLike)):
        path = os.fsdecode(os.fspath(measured))
        return pathlib.Path(path).read_bytes(), str(path)
    if hasattr(measured, "items") or hasattr(measured, "to_dict"):
        columns = {str(k): np.asarray(v).reshape(-1) for k, v in dict(measured.items()).items()}
        if len({len(v) for v in columns.values()}) > 1:
            raise ValueError("the measurement columns differ in length")

        def field(value: Any) -> str:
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


def fit(measured: Any, free: Union[str, Iterable[str]], *,
        params: Optional[_caldeor._Parameters] = None, wall: Any = None,
        max_iterations: int = 100,
        progress: Optional[Callable[[int, float], Any]] = None) -> "FitReport":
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
    wall = _fit_wall(wall)
    text, source = _measurement_text(measured)
    report = _caldeor._fit(text, source, free, _parameters(params), wall, int(max_iterations),
                           progress)
    return FitReport(report)
