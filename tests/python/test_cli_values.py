# SPDX-License-Identifier: GPL-3.0-or-later
"""The module's values are caldeor-cli's: each field written as the program writes numbers."""
import math

import numpy as np
import pytest

import caldeor

# (flux, height, pressure, angle) as typed; the comment says what the case is about.
CASES = [
    ("0", "1", "1", "0"),                  # the window's start values
    ("0", "0.002", "1", "0.003"),          # flux 0: uniform air, reaches the floor
    ("500", "0.005", "1", "0.002"),        # bent back to the wall
    ("500", "0.005", "1", "0.004"),        # reaches the floor
    ("500", "0.005", "1", "0.00362"),      # next to the critical angle
    ("1000", "2", "2", "0.05"),            # every upper bound
    ("250.5", "0.0025", "0.333", "0.00123"),  # rounded to the height's and angle's steps
    ("-5", "0.0001", "0.1", "-1"),         # below every bound
    ("5000", "3", "9", "0.2"),             # above every bound
    ("1E-5", "1e-3", "1", "1E-5"),         # exponents
    ("12.5", "0.01", "1.2", "0"),          # a level beam
    ("hot", "1", "1", "0"),                # flux not a number
    ("500", "abc", "1", "0.002"),          # height not a number
    ("500", "0.005", "1", "x"),            # angle not a number
    ("1E400", "1", "1", "0"),              # beyond the double range
    ("500", "0.005", "nan", "0.002"),      # NaN is not a number to a Run
]

PARAMETER_SETS = {
    "window defaults": ([], {}),
    "dry air": (["--param", "a=0.08", "--param", "b=0"], {"a": 0.08, "b": 0}),
    # no grid angle up to 0.05 reaches the floor: critical_grid_angle "none"
    "strong refractivity": (["--param", "a=1", "--param", "b=1"], {"a": 1, "b": 1}),
    # every case fails in the arithmetic: 0/0 at flux 0, x/0 elsewhere
    "no heat transfer": (["--param", "alpha=0"], {"alpha": 0}),
}

WALLS = [None, 0.5, 1.0]


def cli_table(cli, cases, arguments):
    text = "flux,height,pressure,angle\n" + "".join(",".join(c) + "\n" for c in cases)
    return cli("--input", "-", "--format", "csv", *arguments, stdin=text)


def module_field(result, column, i, wall):
    """A field of the module's result as the CLI writes it."""
    value = result[column][i]
    if column == "error":
        return value
    if column == "outcome":
        return str(value)
    if math.isnan(value) and result.error[i] == "":
        if column == "critical_grid_angle":
            return "none"
        if column == "wall_height" and wall is not None:
            return "floor"
    return caldeor.number_text(value)


def assert_same_table(result, rows, cases, wall):
    assert len(rows) == len(cases)
    for i, (row, case) in enumerate(zip(rows, cases)):
        failed = row.get("error", "") != ""
        assert (result.error[i] != "") == failed, (case, row)
        for column in caldeor.COLUMNS:
            if column == "error" and "error" not in row:
                continue
            expected = row[column]
            if failed and column in ("flux", "height", "pressure", "angle"):
                # The CLI shows a failed case's texts as given; the module keeps them in inputs.
                assert expected == case[("flux", "height", "pressure", "angle").index(column)]
                assert math.isnan(result[column][i])
                continue
            assert module_field(result, column, i, wall) == expected, (case, column)


@pytest.mark.parametrize("wall", WALLS, ids=["no wall", "wall 0.5", "wall 1"])
@pytest.mark.parametrize("name", PARAMETER_SETS)
def test_texts_give_the_cli_table(cli, name, wall):
    arguments, values = PARAMETER_SETS[name]
    if wall is not None:
        arguments = [*arguments, "--wall", repr(wall)]
    rows = cli_table(cli, CASES, arguments)
    columns = np.array(CASES).T
    result = caldeor.study(*columns, params=caldeor.Parameters(**values), wall=wall)
    assert_same_table(result, rows, CASES, wall)


def test_numbers_are_read_as_their_texts(cli):
    cases = [c for c in CASES if all(_is_number(t) for t in c)]
    rows = cli_table(cli, cases, ["--wall", "0.5"])
    columns = np.array(cases, dtype=np.float64).T
    result = caldeor.study(*columns, wall=0.5)
    # a number reads as the shortest text of its double, which these texts are
    texts = [tuple(caldeor._caldeor._round_trip_text(float(t)) for t in c) for c in cases]
    assert_same_table(result, rows, texts, 0.5)


def test_a_sweep_gives_the_cli_sweep(cli):
    rows = cli("--flux", "0:1000:250", "--height", "0.002:0.006:0.002", "--pressure",
               "0.5:1.5:0.5", "--angle", "0:0.006:0.0005", "--wall", "0.8", "--format", "csv")
    flux = np.arange(5) * 250.0
    height = np.array([0.002, 0.004, 0.006])
    pressure = np.array([0.5, 1.0, 1.5])
    angle = np.round(np.arange(13) * 0.0005, 4)
    result = caldeor.study(flux[:, None, None, None], height[:, None, None], pressure[:, None],
                           angle, wall=0.8, threads=3)
    assert result.shape == (5, 3, 3, 13)
    flat = caldeor.StudyResult({c: result[c].reshape(-1) for c in caldeor.COLUMNS},
                               {n: v.reshape(-1) for n, v in result.inputs.items()}, {},
                               result.params, None, (len(rows),))
    texts = [tuple(r[c] for c in ("flux", "height", "pressure", "angle")) for r in rows]
    assert_same_table(flat, rows, texts, 0.8)


def _is_number(text):
    try:
        return math.isfinite(float(text))
    except ValueError:
        return False
