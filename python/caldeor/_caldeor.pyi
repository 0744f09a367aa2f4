# SPDX-License-Identifier: GPL-3.0-or-later
# The compiled part of the caldeor package; its names with a leading "_" are the package's.
from typing import Any, Callable, Dict, List, Optional, Sequence, Tuple, Union

import numpy as np

__version__: str

class ParameterFileError(ValueError):
    line: int
    path: Optional[str]

class MeasurementError(ValueError):
    line: int

class FitStatus:
    CONVERGED: FitStatus
    NOT_CONVERGED: FitStatus
    UNDETERMINED: FitStatus
    CANCELLED: FitStatus
    name: str
    value: int
    def __init__(self, value: int) -> None: ...
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...
    def __int__(self) -> int: ...
    def __index__(self) -> int: ...

class _Parameters:
    T0: float
    alpha: float
    hDa: float
    hAa: float
    hDb: float
    hAb: float
    a: float
    b: float
    Pmin: float
    Pmax: float
    _inputs: Dict[str, str]
    def __init__(self) -> None: ...
    def _set(self, name: str, value: Union[float, str]) -> None: ...
    def _to_text(self) -> str: ...
    def _load_text(self, text: bytes, path: Optional[str]) -> None: ...
    def _assign(self, other: _Parameters) -> None: ...
    def _with_preset(self, name: str) -> _Parameters: ...

_parameter_names: Tuple[str, ...]
_defaults: Dict[str, float]
_units: Dict[str, str]
_presets: List[Tuple[str, Dict[str, float], Dict[str, str], str]]
_angle_units: Dict[str, float]
_pressure_units: Dict[str, float]

def _study_rows(shape: Sequence[int], arrays: List[np.ndarray], texts: List[Optional[List[str]]],
                begin: int, end: int, params: _Parameters, wall: Optional[np.ndarray],
                threads: int, wanted: Sequence[str]
                ) -> Tuple[Dict[str, np.ndarray], List[Tuple[int, str]]]: ...
def _run(flux: Any, height: Any, pressure: Any, angle: Any,
         params: _Parameters) -> Tuple[str, str, str, str, str, str]: ...
def _round_trip_text(value: float) -> str: ...
def _read_text(text: str) -> float: ...
def _number_texts(values: np.ndarray) -> List[str]: ...
def _from_unit(values: np.ndarray, kind: str, name: str) -> np.ndarray: ...
def _available_processors() -> int: ...
def _peak_concurrent_studies(reset: bool = ...) -> int: ...
def _fit(measured: bytes, source: str, free: str, start: _Parameters, wall: Optional[float],
         max_iterations: int, progress: Optional[Callable[[int, float], Any]]
         ) -> Dict[str, Any]: ...
