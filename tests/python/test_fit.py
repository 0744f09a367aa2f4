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


# Every text file is read by one rule: Latin-1 bytes are written as \xNN in a message, UTF-16
# and UTF-32 are named; a MeasurementError with its line, never a UnicodeDecodeError.
@pytest.mark.parametrize("data, line, message", [
    ("flux,T\xe9\n500,5\n".encode("latin-1"), 1, r"line 1, header: unknown column 'T\\xe9'"),
    ("flux,Ts\n500,5\n".encode("utf-16"), 1,
     r"line 1, the file is UTF-16 text \(it starts with a UTF-16 byte order mark\)"),
    ("flux,Ts\n500,5\n".encode("utf-32"), 1,
     r"line 1, the file is UTF-32 text \(it starts with a UTF-32 byte order mark\)"),
    ("flux,Ts\n500,5\n".encode("utf-16-le"), 1, r"line 1, the file looks like UTF-16 text"),
    (b"flux,Ts\n500,5\x000\n", 2, r"line 2, Ts: '5\\x000' is not a valid floating point value$"),
])
def test_measurements_in_other_encodings_raise_measurement_error(tmp_path, data, line, message):
    path = tmp_path / "coded.csv"
    path.write_bytes(data)
    with pytest.raises(caldeor.MeasurementError, match=message) as raised:
        caldeor.fit(path, "alpha")
    assert raised.value.line == line
    # A file object's bytes are read by the same rule.
    with open(path, "rb") as opened, pytest.raises(caldeor.MeasurementError, match=message):
        caldeor.fit(opened, "alpha")


def test_a_utf8_mark_is_no_part_of_the_first_column(tmp_path):
    # Ts = JQ / alpha + T0 with T0 306.324 and alpha 5, by hand: 326.324 and 406.324 K.
    path = tmp_path / "marked.csv"
    path.write_bytes(b"\xef\xbb\xbfflux,Ts\n100,326.324\n500,406.324\n")
    report = caldeor.fit(path, "alpha")
    assert report.converged
    assert report.parameters[0].value == pytest.approx(5, rel=1e-6)


def test_residuals_that_overflow_are_named(tmp_path):
    # (model - measured) / sigma of about 1e302, whose squares exceed the doubles; by hand the
    # largest is line 3's: (600 / 2.5732 + 306.324 - 420) / 1e-300.
    path = tmp_path / "tiny.csv"
    path.write_text("flux,Ts,sigma_Ts\n500,400,1e-300\n600,420,1e-300\n")
    report = caldeor.fit(path, "alpha")
    assert report.status == caldeor.FitStatus.NOT_CONVERGED
    assert report.reason.startswith(
        "not converged: the residuals overflow: chi^2, their sum of squares, exceeds the "
        "largest double; the largest, (model - measured) / sigma at line 3, Ts, is 1.19497e+302")
    assert report.undetermined == []
    assert report.chi2 == float("inf")


def test_rows_a_run_would_change_are_refused_and_residuals_give_the_stored_inputs(tmp_path):
    path = tmp_path / "rows.csv"
    path.write_text("flux,critical_angle\n500,0.003\n5000,0.004\n")
    with pytest.raises(caldeor.MeasurementError,
                       match=r"^.*: line 3, flux: '5000' is outside 0 \.\.\. 1000 W/m\^2, so a "
                             r"Run would study 1000$") as raised:
        caldeor.fit(path, "alpha")
    assert raised.value.line == 3
    report = caldeor.fit({"flux": [250.5, 500], "height": [0.004, 0.004],
                          "critical_angle": [0.003, 0.004]}, "alpha")
    assert list(report.residuals["flux"]) == [250.5, 500]
    assert list(report.residuals["height"]) == [0.004, 0.004]
    assert list(report.residuals["pressure"]) == [1, 1]
    assert list(report.residuals["angle"]) == [0, 0]


def test_a_wall_follows_the_one_wall_rule(tmp_path):
    path = tmp_path / "walls.csv"
    path.write_text("flux,wall,Ts\n500,-1,500\n")
    with pytest.raises(caldeor.MeasurementError,
                       match=r"line 2, wall: the wall distance must be 0 m or more$"):
        caldeor.fit(path, "alpha")
    # an argument is named in Python's terms, with its value
    with pytest.raises(ValueError, match=r"^wall must be a finite distance of 0 m or more; "
                                         r"wall is -1\.0$"):
        caldeor.fit({"flux": [500], "Ts": [500]}, "alpha", wall=-1)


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
