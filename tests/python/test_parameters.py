# SPDX-License-Identifier: GPL-3.0-or-later
"""Parameters: the window's start values, Change's reading, presets and parameter files."""
import copy
import os
import pickle
import struct
import subprocess

import pytest

import caldeor

# The window's start-up calibration, as its calibration page shows it.
WINDOW_DEFAULTS = {"T0": 306.324, "alpha": 2.5732, "hDa": 0.032, "hAa": 430, "hDb": 0.193,
                   "hAb": 48, "a": 0.1321, "b": 0.03283, "Pmin": 0.3, "Pmax": 2}


def bits(x):
    return struct.pack("<d", x)


def test_a_new_set_holds_the_window_defaults():
    p = caldeor.Parameters()
    assert caldeor.Parameters.names == tuple(WINDOW_DEFAULTS)
    assert p.to_dict() == WINDOW_DEFAULTS
    assert caldeor.Parameters.defaults() == WINDOW_DEFAULTS
    assert repr(p) == "Parameters()"
    assert caldeor.Parameters(a=0.08, Pmax="3").to_dict() == {**WINDOW_DEFAULTS, "a": 0.08,
                                                              "Pmax": 3}


def test_values_are_read_as_change_reads_a_box():
    p = caldeor.Parameters()
    p.T0 = " 300.5 "
    p.alpha = 0
    p.hDa = -0.032  # Change checks no range
    p.Pmin = "5e-1"
    assert (p.T0, p.alpha, p.hDa, p.Pmin) == (300.5, 0, -0.032, 0.5)


@pytest.mark.parametrize("value, error, message", [
    ("abc", ValueError, "a: 'abc' is not a valid floating point value"),
    ("0,08", ValueError, "a: '0,08' is not a valid floating point value"),
    ("", ValueError, "a: '' is not a valid floating point value"),
    (float("nan"), ValueError, "a: 'nan' is not a valid floating point value"),
    ("1E400", ValueError, "a: Floating point overflow"),
    (None, TypeError, "a must be a number or a text, not NoneType"),
    (True, TypeError, "a must be a number or a text, not bool"),
])
def test_bad_values_are_refused_and_change_nothing(value, error, message):
    p = caldeor.Parameters()
    with pytest.raises(error, match=message):
        p.a = value
    assert p.a == 0.1321
    with pytest.raises(error, match=message):
        caldeor.Parameters(a=value)


def test_unknown_names_are_refused():
    with pytest.raises(TypeError, match="unknown parameter 'T1'; did you mean 'T0'"):
        caldeor.Parameters(T1=3)


@pytest.mark.parametrize("name, nearest", [("alfa", "alpha"), ("t0", "T0"), ("pmax", "Pmax"),
                                           ("hDA", "hDa")])
def test_a_misspelt_attribute_names_the_nearest_parameter(name, nearest):
    p = caldeor.Parameters()
    with pytest.raises(AttributeError, match=f"no parameter '{name}'; did you mean '{nearest}'"):
        setattr(p, name, 3)
    with pytest.raises(AttributeError, match=f"'{name}'; did you mean '{nearest}'"):
        getattr(p, name)
    assert p == caldeor.Parameters()
    with pytest.raises(AttributeError, match="no parameter 'colour'$"):
        p.colour = "red"


def test_the_presets_are_the_command_lines_catalog():
    program = os.environ.get("CALDEOR_CLI")
    if not program:
        pytest.skip("CALDEOR_CLI names no caldeor-cli")
    listed = subprocess.run([program, "calibrate", "--list"], capture_output=True, text=True,
                            check=True).stdout
    names = [line for line in listed.splitlines() if line and not line.startswith("#")]
    presets = caldeor.Parameters.presets()
    assert list(presets) == names
    assert presets["Window defaults"]["parameters"] == WINDOW_DEFAULTS
    assert all(p["source"] for p in presets.values())


def test_a_preset_sets_its_parameters_and_a_scene_its_inputs():
    p = caldeor.Parameters(T0=290, hDa=0.04)
    dry = p.with_preset("Dry air, 633 nm")
    a = caldeor.Parameters.presets()["Dry air, 633 nm"]["parameters"]["a"]
    assert dry.to_dict() == {**WINDOW_DEFAULTS, "T0": 290, "hDa": 0.04, "a": a, "b": 0}
    assert p.a == 0.1321  # a copy
    assert dry.with_preset("Window defaults") == caldeor.Parameters()
    for name, preset in caldeor.Parameters.presets().items():
        applied = p.with_preset(name)
        for parameter in caldeor.Parameters.names:
            expected = preset["parameters"].get(parameter, getattr(p, parameter))
            assert getattr(applied, parameter) == expected, (name, parameter)
        assert applied.inputs == preset["inputs"], name
    scene = caldeor.Parameters.presets()["Laser over a hot plate, wall at 10 m"]
    assert "wall" in scene["inputs"]
    with pytest.raises(ValueError,
                       match="unknown preset 'Wet air'; the presets are Window defaults; "):
        p.with_preset("Wet air")


def test_a_scenes_inputs_are_a_studys_arguments():
    for name, preset in caldeor.Parameters.presets().items():
        if not preset["inputs"]:
            continue
        scene = caldeor.Parameters.preset(name)
        inputs = scene.inputs
        r = caldeor.study(**inputs, params=scene)
        run = caldeor.run(inputs["flux"], inputs["height"], inputs["pressure"], inputs["angle"],
                          params=scene)
        assert caldeor.number_text(r.flux) == run.flux, name
        assert r.outcome == run.outcome.split()[-1].lower(), name
        if "wall" in inputs:
            assert r.wall == float(inputs["wall"])


AWKWARD = {"T0": 0.1 + 0.2, "alpha": 5e-324, "hDa": -0.0, "hAa": 1.7976931348623157e308,
           "hDb": 2.0**-1074 * 3, "hAb": 123456789.12345679, "a": 1e-300, "b": -7.5,
           "Pmin": 0.30000000000000004, "Pmax": 2}


def test_a_set_round_trips_through_a_file_bit_for_bit(tmp_path):
    p = caldeor.Parameters(**AWKWARD)
    p.inputs = {"flux": "500", "wall": "0.5"}
    path = tmp_path / "set.txt"
    p.to_file(path)
    back = caldeor.Parameters.from_file(path)
    for name in caldeor.Parameters.names:
        assert bits(getattr(back, name)) == bits(AWKWARD[name]), name
    assert back.inputs == {"flux": "500", "wall": "0.5"}
    assert back == p
    assert pickle.loads(pickle.dumps(p)) == p
    assert copy.deepcopy(p) == p and copy.copy(p) is not p


def test_the_cli_reads_a_written_set_as_the_module_does(tmp_path, cli):
    p = caldeor.Parameters(a=0.08, b=0, T0=300.25, hDa=0.04)
    path = tmp_path / "dry.txt"
    p.to_file(path)
    rows = cli("--flux", "0:1000:500", "--height", "0.004", "--angle", "0.002", "--params",
               str(path), "--format", "csv")
    result = caldeor.study([0, 500, 1000], 0.004, 1, 0.002, params=p)
    assert [r["Ts"] for r in rows] == list(caldeor.number_text(result.Ts))
    assert [r["critical_angle"] for r in rows] == list(caldeor.number_text(result.critical_angle))


@pytest.mark.parametrize("text, line, message", [
    ("a = 0.08\nT1 = 3\n", 2, "line 2: unknown name 'T1'"),
    ("# set\n\na = 0.08\na = 0.09\n", 4, "line 4: 'a' is already set on line 3"),
    ("a = 0.08\nb 0\n", 2, "line 2: expected name = value, found 'b 0'"),
    ("= 3\n", 1, "line 1: no name before '='"),
    ("T0 = 300\nalpha = 2\nhDa = warm\n", 3,
     "line 3: hDa: 'warm' is not a valid floating point value"),
    ("b = 1E400\n", 1, "line 1: b: Floating point overflow"),
])
def test_bad_files_name_their_line(tmp_path, text, line, message):
    path = tmp_path / "bad.txt"
    path.write_text(text)
    with pytest.raises(caldeor.ParameterFileError) as raised:
        caldeor.Parameters.from_file(path)
    assert str(raised.value) == f"{path}: {message}"
    assert raised.value.line == line and raised.value.path == str(path)
    assert isinstance(raised.value, ValueError)
    with pytest.raises(caldeor.ParameterFileError, match=f"^{message}$"):
        caldeor.Parameters.from_text(text)


def test_a_missing_file_raises_os_error(tmp_path):
    with pytest.raises(FileNotFoundError):
        caldeor.Parameters.from_file(tmp_path / "none.txt")


@pytest.mark.parametrize("inputs, message", [
    ({"flux": "5#00"}, "the flux text holds '#' or a line end"),
    ({"angle": "hot"}, "^angle: 'hot' is not a valid floating point value$"),
    ({"wall": "-1"}, "^wall: the wall distance must be 0 m or more$"),
    ({"colour": "red"}, r"unknown input 'colour' \(the inputs are flux, height"),
])
def test_inputs_that_a_file_could_not_hold_are_refused(inputs, message):
    p = caldeor.Parameters()
    p.inputs = {"flux": "500"}
    with pytest.raises(ValueError, match=message):
        p.inputs = inputs
    assert p.inputs == {"flux": "500"}
    p.inputs = {"flux": "0:1000:10", "wall": "2.5"}
    assert caldeor.Parameters.from_text(p.to_text()).inputs == p.inputs


# A parameter file is read by the one rule for text files: other encodings raise
# ParameterFileError with a line, never UnicodeDecodeError, and a NUL does not cut the message.
@pytest.mark.parametrize("data, line, message", [
    ("# température\nT\xe9 = 1\n".encode("latin-1"), 2, r"^line 2: unknown name 'T\\xe9'$"),
    ("a = 0.1\n".encode("utf-16"), 1,
     r"^line 1: the file is UTF-16 text \(it starts with a UTF-16 byte order mark\); save it as "
     r"UTF-8$"),
    ("a = 0.1\n".encode("utf-32"), 1, r"^line 1: the file is UTF-32 text"),
    ("a = 0.1\n".encode("utf-32-be"), 1, r"^line 1: the file looks like UTF-32 text"),
    (b"a = 0.1\nb = 0\x00 and more\n", 2,
     r"^line 2: b: '0\\x00 and more' is not a valid floating point value$"),
])
def test_files_in_other_encodings_raise_parameter_file_error(tmp_path, data, line, message):
    with pytest.raises(caldeor.ParameterFileError, match=message) as raised:
        caldeor.Parameters.from_text(data)
    assert raised.value.line == line
    path = tmp_path / "coded.txt"
    path.write_bytes(data)
    with pytest.raises(caldeor.ParameterFileError) as raised:
        caldeor.Parameters.from_file(path)
    assert raised.value.line == line


def test_a_utf8_mark_is_no_part_of_the_first_name():
    assert caldeor.Parameters.from_text(b"\xef\xbb\xbfa = 0.09\n").a == 0.09


@pytest.mark.parametrize("name, unit", [("T0", "K"), ("alpha", "W/(m2 K)"), ("hDa", "m"),
                                        ("hAa", "K"), ("a", "K/atm"), ("b", "K/atm2"),
                                        ("Pmax", "atm")])
def test_help_gives_each_parameter_its_unit_and_meaning(name, unit):
    doc = getattr(caldeor.Parameters, name).__doc__
    assert doc.startswith(f"{name}, {unit}: ")
    assert f"The window's start value is {caldeor.number_text(WINDOW_DEFAULTS[name])} {unit}." \
        in doc
    assert "the parameter" not in doc  # not the caption's echo
    assert caldeor.Parameters.units[name] == unit
