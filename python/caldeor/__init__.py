# SPDX-License-Identifier: GPL-3.0-or-later
"""Caldeor: the optics of the air above a heated floor, for NumPy.

The same beam study as ``caldeor-cli``, with the same digits: each case is a heat flux into the
floor (W/m^2), a beam height (m), a pressure (atm) and an angle below the horizontal (rad),
read and accepted exactly as the Caldeor window's Run reads its four boxes.

    >>> import numpy as np, caldeor
    >>> r = caldeor.study(500, 0.005, 1, np.array([0.002, 0.006]))
    >>> r.outcome
    array(['wall', 'floor'], dtype='<U5')
    >>> caldeor.run(500, 0.005, 1, 0.002).Ts
    '500.6'

study         the case table as NumPy arrays, one per column of ``caldeor-cli --format csv``
study_chunks  the same, a chunk of rows at a time, for sweeps larger than memory
view          what an eye sees through the heated air: its rays, as ``caldeor-cli view``
run           the window's own texts for one case
Parameters    the ten calibration parameters, their presets and parameter files
fit           free parameters fitted to measurements, as ``caldeor-cli fit`` fits them
number_text   numbers as the program writes them (15 significant digits)
"""

from ._caldeor import ParameterFileError, __version__
from ._fit import FitReport, FitStatus, FittedParameter, MeasurementError, fit
from ._inputs import CaldeorInputWarning
from ._parameters import Parameters
from ._result import COLUMNS, OUTCOMES, StudyResult
from ._run import RunTexts, number_text, run
from ._study import study, study_chunks
from ._units import ANGLE_UNITS, PRESSURE_UNITS
from ._view import VIEW_COLUMNS, ViewResult, render_view, view

__all__ = [
    "ANGLE_UNITS",
    "COLUMNS",
    "CaldeorInputWarning",
    "FitReport",
    "FitStatus",
    "FittedParameter",
    "MeasurementError",
    "OUTCOMES",
    "PRESSURE_UNITS",
    "ParameterFileError",
    "Parameters",
    "RunTexts",
    "StudyResult",
    "VIEW_COLUMNS",
    "ViewResult",
    "__version__",
    "fit",
    "number_text",
    "render_view",
    "run",
    "study",
    "study_chunks",
    "view",
]


def __dir__():  # the names of __all__, not the private modules
    return __all__
