# SPDX-License-Identifier: GPL-3.0-or-later
"""A case that fails keeps its place: in every chunk of a streamed study, and for texts that name
an infinity, which the window does not take as a number."""
import numpy as np
import pytest

import caldeor


def surface_temperature(flux):
    """Ts = JQ / alpha + T0 at the start-up parameters."""
    p = caldeor.Parameters()
    return flux / p.alpha + p.T0


def test_a_failed_row_in_a_later_chunk_keeps_its_place():
    flux = np.array(["500"] * 5 + ["hot"] + ["600"] * 4, dtype=object)
    chunks = list(caldeor.study_chunks(flux, 0.005, 1, 0.002, rows=4))
    assert [len(np.ravel(c.Ts)) for c in chunks] == [4, 4, 2]
    errors = np.concatenate([np.ravel(c.error) for c in chunks])
    Ts = np.concatenate([np.ravel(c.Ts) for c in chunks])
    expected_errors = [""] * 10
    expected_errors[5] = "'hot' is not a valid floating point value"
    assert list(errors) == expected_errors
    assert np.isnan(Ts[5])
    good = np.array([True] * 5 + [False] + [True] * 4)
    expected_Ts = surface_temperature(np.array([500.0] * 5 + [np.nan] + [600.0] * 4))
    np.testing.assert_allclose(Ts[good], expected_Ts[good], rtol=1e-15)


@pytest.mark.parametrize("flux, text", [
    ("-inf", "-inf"), ("inf", "inf"), ("-INF", "-INF"), (-np.inf, "-inf"), (np.inf, "inf"),
])
def test_an_infinity_fails_as_the_window_fails(flux, text):
    message = "'%s' is not a valid floating point value" % text
    r = caldeor.study(np.array([flux, 500], dtype=object), 0.005, 1, 0.002)
    assert list(np.ravel(r.error)) == [message, ""]
    assert np.isnan(np.ravel(r.Ts)[0])
    with pytest.raises(ValueError, match=message.replace("'", ".")):
        caldeor.run(flux, 0.005, 1, 0.002)
