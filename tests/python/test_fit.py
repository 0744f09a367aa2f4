# SPDX-License-Identifier: GPL-3.0-or-later
"""caldeor.fit: the fit of caldeor-cli fit, with the same inputs and the same report."""
import json
import os
import subprocess

import numpy as np
import pytest

import caldeor

pytestmark = pytest.mark.skipif(caldeor.FitStatus is None, reason="a build without the fit")

# The parameters the measurements are made from; the fits start from the window's set.
TRUTH = {"alpha": 6, "a": 0.08}


def measured_angles(tmp_path, sigma=False):
    """Critical angles at ten fluxes and two heights, made by the study under TRUTH."""
    flux = np.repeat(np.linspace(100, 1000, 10), 2)
    height = np.tile([0.005, 0.02], 10)
    r = caldeor.study(flux, height, 1, 0, params=caldeor.Parameters(**TRUTH))
    columns = {"flux": flux, "height": height, "critical_angle": r.critical_angle}
    if sigma:
        columns["sigma_critical_angle"] = np.full(flux.shape, 1e-6)
    path = tmp_path / "angles.csv"
    path.write_text("\n".join([",".join(columns)] + [
        ",".join(repr(float(v)) for v in row) for row in zip(*columns.values())]) + "\n")
    return columns, path


def cli_fit(path, *arguments):
    program = os.environ.get("CALDEOR_CLI")
    if not program:
        pytest.skip("CALDEOR_CLI names no caldeor-cli")
    done = subprocess.run([program, "fit", "--measured", str(path), "--format", "json",
                           *arguments], capture_output=True, text=True, check=False)
    assert done.returncode in (0, 1), done.stderr
    return json.loads(done.stdout)


@pytest.mark.parametrize("sigma", [False, True], ids=["unweighted", "weighted"])
def test_the_fit_recovers_the_parameters_and_gives_the_cli_report(tmp_path, sigma):
    columns, path = measured_angles(tmp_path, sigma)
    report = caldeor.fit(path, "alpha,a")
    assert report.converged and report.status == caldeor.FitStatus.CONVERGED
    assert [p.name for p in report.parameters] == ["alpha", "a"]
    assert [p.start for p in report.parameters] == [2.5732, 0.1321]
    for p in report.parameters:
        assert p.value == pytest.approx(TRUTH[p.name], rel=1e-6)
    assert report.fitted.alpha == report.parameters[0].value
    assert report.fitted.T0 == 306.324
    assert report.errors_scaled == (not sigma)

    expected = cli_fit(path, "--free", "alpha,a")
    assert expected["status"] == "converged"
    assert report.reason == expected["reason"]
    assert report.iterations == expected["iterations"]
    assert report.degrees_of_freedom == expected["degrees_of_freedom"]
    assert report.chi2 == expected["chi2"]
    for mine, theirs in zip(report.parameters, expected["parameters"]):
        assert (mine.name, mine.start, mine.value, mine.error) == (
            theirs["name"], theirs["start"], theirs["value"], theirs["error"])
    assert report.correlation.tolist() == expected["correlation"]
    assert report.residuals["line"].tolist() == [r["line"] for r in expected["residuals"]]
    assert report.residuals["model"].tolist() == [r["model"] for r in expected["residuals"]]
    assert report.residuals["residual"].tolist() == [r["residual"]
                                                     for r in expected["residuals"]]
    assert report.fitted.to_dict() == expected["set"]

    # the same measurements as columns of arrays
    again = caldeor.fit(columns, ["alpha", "a"])
    assert [p.value for p in again.parameters] == [p.value for p in report.parameters]


def test_parameters_the_measurements_cannot_determine_are_named(tmp_path):
    _, path = measured_angles(tmp_path)
    # at 1 atm the refractivity is (a + b) / T: a and b cannot be told apart
    report = caldeor.fit(path, "a,b")
    assert report.status == caldeor.FitStatus.UNDETERMINED and not report.converged
    assert report.undetermined
    assert report.fitted is None
    assert all(p.value is None for p in report.parameters)
    expected = cli_fit(path, "--free", "a,b")
    assert expected["status"] == "undetermined"
    assert report.undetermined == expected["undetermined"]
    assert report.reason == expected["reason"]


def test_progress_can_cancel_a_fit(tmp_path):
    _, path = measured_angles(tmp_path)
    seen = []

    def progress(iteration, chi2):
        seen.append((iteration, chi2))
        return False

    report = caldeor.fit(path, "alpha,a", progress=progress)
    assert report.status == caldeor.FitStatus.CANCELLED
    assert len(seen) == 1 and seen[0][0] >= 1

    def failing(iteration, chi2):
        raise RuntimeError("stop here")

    with pytest.raises(RuntimeError, match="stop here"):
        caldeor.fit(path, "alpha,a", progress=failing)


@pytest.mark.parametrize("text, free, error, message", [
    ("flux,critical_angle\n500,0.003\nhot,0.004\n", "alpha", caldeor.MeasurementError,
     "line 3, flux: 'hot' is not a valid floating point value"),
    ("flux,colour\n500,red\n", "alpha", caldeor.MeasurementError, "line 1"),
    ("flux,critical_angle\n500,0.003\n", "alpha,T1", ValueError, "free 'alpha,T1': "),
    ("flux,critical_angle\n500,0.003\n", "alpha,a", ValueError,
     "measured values cannot determine"),
])
def test_bad_measurements_and_free_lists_raise(tmp_path, text, free, error, message):
    path = tmp_path / "bad.csv"
    path.write_text(text)
    with pytest.raises(error, match=message):
        caldeor.fit(path, free)


@pytest.mark.parametrize("options, error, message", [
    # the measurements' own words, not the command line's flags
    ({}, caldeor.MeasurementError,
     r"line 2, wall_height: no wall distance \(a wall column, or one wall for every row\)$"),
    ({"wall": -1}, ValueError, "wall must be a finite distance of 0 m or more; wall is -1.0"),
    ({"wall": float("inf")}, ValueError, "; wall is inf$"),
    ({"wall": [1, 2]}, ValueError, "wall must be one distance for every measurement"),
])
def test_a_fits_wall_errors_are_said_in_pythons_terms(options, error, message):
    measured = {"flux": [500, 600], "height": [0.005, 0.005], "angle": [0.002, 0.002],
                "wall_height": [0.01, 0.02]}
    with pytest.raises(error, match=message) as raised:
        caldeor.fit(measured, "alpha", **options)
    assert "--" not in str(raised.value)
