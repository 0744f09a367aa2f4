# SPDX-License-Identifier: GPL-3.0-or-later
"""Values the Run's rules move are kept as the Run keeps them, and said: one warning a call."""
import warnings

import numpy as np
import pytest

import caldeor


def moves(*arguments, **options):
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        result = caldeor.study(*arguments, **options)
    messages = [str(w.message) for w in caught if issubclass(w.category,
                                                             caldeor.CaldeorInputWarning)]
    return result, messages


@pytest.mark.parametrize("arguments, expected", [
    # an angle meant in degrees: clamped to the Run's 0.05 rad
    ((500, 0.005, 1, 2), "1 angle value was moved by the Run's rules (0 ... 0.05 rad, to 1E-5 "
     "rad), the largest from 2.0 to 0.05"),
    # 11 heights from 1 to 2 mm round to the millimetre: all but the two ends move, and
    # 0.0015 -> 0.002 is the largest move (0.0005 m)
    ((500, np.linspace(0.001, 0.002, 11), 1, 0), "9 height values were moved by the Run's "
     "rules (0.001 ... 2 m, to the millimetre), the largest from 0.0015 to 0.002"),
    # one flux above 1000, repeated over five angles, is one value moved
    ((2000, 0.005, 1, np.arange(5) * 1e-3), "1 flux value was moved by the Run's rules (0 ... "
     "1000 W/m^2), the largest from 2000.0 to 1000.0"),
    # a pressure below Pmin is raised to 0.3 atm
    ((500, 0.005, np.array([0.1, 1]), 0), "1 pressure value was moved by the Run's rules "
     "(Pmin ... Pmax atm, to 0.01 atm), the largest from 0.1 to 0.3"),
])
def test_one_warning_names_the_moved_values(arguments, expected):
    result, messages = moves(*arguments)
    assert messages == ["caldeor.study: " + expected]


def test_several_inputs_moved_are_one_warning():
    result, messages = moves(5000, 0.0004, 1, 0.1)
    assert len(messages) == 1
    for name in ("flux", "height", "angle"):
        assert f"1 {name} value was moved" in messages[0]
    assert "pressure" not in messages[0]


def test_nothing_moved_warns_nothing():
    _, messages = moves(np.array([0, 500, 1000]), 0.005, 1, np.array([[0], [0.00123]]))
    assert messages == []
    # a grid of the Run's steps made by multiplying: 0.009600000000000001 is 0.0096 written in
    # binary (one unit in the last place away), not a value the Run moved
    angles = np.arange(1000) * 1e-5
    assert angles[960] != 0.0096
    result, messages = moves(500, 0.005, 1, angles)
    assert messages == [] and not result.moved["angle"].any()
    assert result.angle[960] == 0.0096
    # a case that fails moved nothing: its error says what happened
    _, messages = moves(np.array([np.nan, 500]), 0.005, 1, 0)
    assert messages == []


def test_strict_raises_instead():
    with pytest.raises(ValueError, match="^caldeor.study: 1 angle value was moved"):
        caldeor.study(500, 0.005, 1, 2, strict=True)
    with pytest.raises(ValueError, match="^caldeor.study_chunks: 1 angle value"):
        list(caldeor.study_chunks(500, 0.005, 1, [0, 2], strict=True))
    caldeor.study(500, 0.005, 1, 0.002, strict=True)  # nothing moved, nothing raised


def test_the_result_keeps_which_values_moved():
    heights = np.linspace(0.001, 0.002, 11)
    result, _ = moves(500, heights, 1, np.array([0.0, 0.07])[:, None])
    assert result.moved["height"].shape == (2, 11)
    assert result.moved["height"][0].tolist() == [False] + [True] * 9 + [False]
    assert result.moved["angle"][:, 0].tolist() == [False, True]
    assert not result.moved["flux"].any()
    # the stored values are the Run's, the given ones kept in inputs
    assert result.height[0, 5] == 0.002 and result.inputs["height"][0, 5] == heights[5]
    assert result.angle[1, 0] == 0.05
