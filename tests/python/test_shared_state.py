# SPDX-License-Identifier: GPL-3.0-or-later
"""Nothing is shared between calls: a result's set is its own, and the module leaves cleanly."""
import subprocess
import sys

import caldeor


def test_changing_a_results_set_changes_no_later_call():
    r = caldeor.study(500, 0.005, 1, 0.002)
    r.params.alpha = 5
    # 500 / 2.5732 + 306.324 = 500.634..., shown to 0.1 K; with alpha 5 it would be 406.3
    assert caldeor.run(500, 0.005, 1, 0.002).Ts == "500.6"
    assert caldeor.study(500, 0.005, 1, 0.002).params.alpha == 2.5732
    assert caldeor.study(500, 0.005, 1, 0.002).Ts == 500 / 2.5732 + 306.324


def test_a_result_keeps_the_set_it_was_computed_with():
    p = caldeor.Parameters(alpha=5)
    r = caldeor.study(500, 0.005, 1, 0.002, params=p)
    p.alpha = 10
    assert r.params.alpha == 5
    r.params.T0 = 0
    assert p.T0 == 306.324
    assert r.Ts == 500 / 5 + 306.324


def test_the_module_ends_cleanly_after_its_errors_were_raised():
    # Python objects kept in C++ statics would be released after the interpreter is gone.
    script = """
import caldeor, numpy as np
for text in ("a = 1\\nb\\n", "T1 = 3\\n"):
    try:
        caldeor.Parameters.from_text(text)
    except caldeor.ParameterFileError as e:
        assert e.line in (1, 2)
try:
    caldeor.fit({"flux": [1, 2], "Ts": ["x", 2]}, "alpha")
except (caldeor.MeasurementError, NotImplementedError, ValueError):
    pass
caldeor.study(np.arange(3.0), 0.005, 1, 0)
"""
    done = subprocess.run([sys.executable, "-X", "dev", "-c", script], capture_output=True,
                          text=True, check=False)
    assert done.returncode == 0, done.stderr
    assert done.stderr == ""
