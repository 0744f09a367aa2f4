# SPDX-License-Identifier: GPL-3.0-or-later
"""A StudyResult indexes, masks and slices like a NumPy array; it shows itself briefly."""
import numpy as np
import pytest

import caldeor

FLUX = np.array([0.0, 250, 500, 750, 1000])
ANGLE = np.array([0, 0.001, 0.002, 0.004])


@pytest.fixture(scope="module")
def grid():
    return caldeor.study(FLUX[:, None], 0.005, 1, ANGLE, wall=np.array([0.3, 0.5, 0.7, 0.9]))


@pytest.mark.parametrize("key, shape", [
    (1, (4,)), (slice(1, 3), (2, 4)), ((slice(None), 2), (5,)), ((2, 3), ()),
    (np.array([True, False, True, False, False]), (2, 4)), (Ellipsis, (5, 4)),
])
def test_indexing_gives_a_result_of_those_cases(grid, key, shape):
    part = grid[key]
    assert isinstance(part, caldeor.StudyResult)
    assert part.shape == shape and part.ndim == len(shape) and part.size == int(np.prod(shape))
    for column in caldeor.COLUMNS:
        got = np.asarray(part[column])
        expected = np.asarray(np.asarray(grid[column])[key])
        if expected.dtype == np.float64:
            assert got.tobytes() == expected.tobytes(), column  # NaN included
        else:
            assert got.tolist() == expected.tolist(), column
    assert np.asarray(part.inputs["flux"]).tolist() == np.broadcast_to(
        FLUX[:, None], (5, 4))[key].tolist()


def test_a_mask_of_a_column_selects_those_cases(grid):
    floor = grid[grid.outcome == "floor"]
    assert floor.ndim == 1 and floor.size == int(np.count_nonzero(grid.outcome == "floor"))
    assert set(floor.outcome.tolist()) == {"floor"}
    assert np.isnan(floor.turning_height).all() and not np.isnan(floor.floor_distance).any()
    # the wall broadcast with the cases goes with them
    assert floor.wall.tolist() == np.broadcast_to([0.3, 0.5, 0.7, 0.9], (5, 4))[
        grid.outcome == "floor"].tolist()


def test_len_and_iteration_follow_the_first_axis(grid):
    assert len(grid) == 5
    rows = list(grid)
    assert len(rows) == 5 and all(r.shape == (4,) for r in rows)
    assert rows[2].Ts.tolist() == grid.Ts[2].tolist()
    scalar = grid[0, 0]
    assert isinstance(scalar.Ts, np.float64) and scalar.outcome == grid.outcome[0, 0]
    with pytest.raises(TypeError):
        len(scalar)
    with pytest.raises(TypeError):
        iter(scalar).__next__()


def test_the_columns_are_offered_for_completion(grid):
    names = dir(grid)
    for column in caldeor.COLUMNS:
        assert column in names
    assert "to_xarray" in names
    assert "Ts" not in dir(caldeor.study(1, 1, 1, 0, columns=("outcome",)))


def test_the_representations_are_short(grid):
    assert repr(grid) == "<caldeor.StudyResult shape=(5, 4) cases=20 failed=0 columns: all>"
    html = grid._repr_html_()
    assert html.count("<tr>") == 11  # the head and the first ten cases
    assert "Ts (K)" in html and "10 more of 20 cases" in html


def test_to_pandas_keeps_the_outcome_categorical(grid):
    pytest.importorskip("pandas")
    frame = grid.to_pandas()
    assert list(frame.outcome.cat.categories) == ["wall", "floor"]
    assert (frame.outcome == "floor").sum() == np.count_nonzero(grid.outcome == "floor") > 0


def test_to_xarray_has_the_inputs_as_coordinates(grid):
    pytest.importorskip("xarray")
    data = grid.to_xarray()
    assert dict(data.sizes) == {"flux": 5, "angle": 4}
    assert data.flux.values.tolist() == FLUX.tolist()
    assert data.angle.values.tolist() == ANGLE.tolist()
    assert data.height.dims == () and float(data.height) == 0.005
    assert data.wall.dims == ("angle",)  # the wall was given one per angle
    assert data.wall.values.tolist() == [0.3, 0.5, 0.7, 0.9]
    assert data.Ts.dims == ("flux", "angle") and data.Ts.attrs["units"] == "K"
    assert data.Ts.sel(flux=500, angle=0.002).item() == grid.Ts[2, 2]
    codes = data.outcome.values
    assert [data.outcome.attrs["categories"][c] for c in codes.reshape(-1)] == \
        grid.outcome.reshape(-1).tolist()
    # inputs that vary together along one axis name no dimension
    along = caldeor.study(FLUX, FLUX / 1e5 + 0.001, 1, 0).to_xarray()
    assert along.Ts.dims == ("dim_0",) and along.height.dims == ("dim_0",)


def test_without_xarray_the_error_says_what_to_install(grid, monkeypatch):
    import builtins
    real_import = builtins.__import__

    def no_xarray(name, *args, **kwargs):
        if name == "xarray":
            raise ImportError("No module named 'xarray'")
        return real_import(name, *args, **kwargs)

    monkeypatch.setattr(builtins, "__import__", no_xarray)
    with pytest.raises(ImportError, match=r"to_xarray needs xarray \(Debian: python3-xarray\)"):
        grid.to_xarray()


def test_columns_selects_what_is_computed():
    flux = np.linspace(0, 1000, 21)[:, None]
    angle = np.linspace(0, 0.01, 11)
    whole = caldeor.study(flux, 0.005, 1, angle, wall=1)
    few = caldeor.study(flux, 0.005, 1, angle, wall=1, columns=("Ts", "outcome"))
    assert few.columns == ("Ts", "outcome", "error")
    assert few.Ts.tobytes() == whole.Ts.tobytes()
    assert few.outcome.tolist() == whole.outcome.tolist()
    with pytest.raises(AttributeError, match="the column 'margin' was not computed"):
        few.margin
    walled = caldeor.study(flux, 0.005, 1, angle, wall=1, columns=["wall_height"])
    assert walled.wall_height.tobytes() == whole.wall_height.tobytes()
    angles = caldeor.study(flux, 0.005, 1, angle, columns=["margin", "critical_grid_angle"])
    assert angles.margin.tobytes() == whole.margin.tobytes()
    assert angles.critical_grid_angle.tobytes() == whole.critical_grid_angle.tobytes()
