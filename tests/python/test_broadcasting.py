# SPDX-License-Identifier: GPL-3.0-or-later
"""Inputs broadcast as NumPy arrays do, in any numeric or text dtype; bad inputs raise."""
import numpy as np
import pytest

import caldeor

NUMBER_COLUMNS = [c for c in caldeor.COLUMNS if c not in ("outcome", "error")]


def same_bits(a, b):
    """Two float arrays equal bit for bit, NaN included."""
    return a.shape == b.shape and a.tobytes() == b.tobytes()


def assert_same_result(result, expected):
    assert result.shape == expected.shape
    for column in NUMBER_COLUMNS:
        assert same_bits(result[column], expected[column]), column
    assert (result.outcome == expected.outcome).all()
    assert (result.error == expected.error).all()


def one_by_one(flux, height, pressure, angle, **options):
    """The table computed case by case from scalars, each an independent call."""
    shape = np.broadcast_shapes(*(np.shape(x) for x in (flux, height, pressure, angle)))
    inputs = [np.broadcast_to(x, shape) for x in (flux, height, pressure, angle)]
    cases = [caldeor.study(*(x[index] for x in inputs), **options)
             for index in np.ndindex(shape)]
    dtypes = {"outcome": "<U5", "error": object}
    columns = {c: np.array([np.asarray(r[c]) for r in cases],
                           dtype=dtypes.get(c, np.float64)).reshape(shape)
               if cases else np.empty(shape) for c in caldeor.COLUMNS}
    return caldeor.StudyResult(columns, {}, {}, None, None, shape)


def test_shapes_broadcast_as_numpy_does():
    flux = np.array([0.0, 250, 500, 1000])[:, None]
    angle = np.array([0, 0.001, 0.002, 0.003, 0.004, 0.01])
    height = np.array([[0.002], [0.005], [1.0], [2.0]])
    result = caldeor.study(flux, height, 1, angle, wall=0.7)
    assert result.shape == (4, 6)
    assert_same_result(result, one_by_one(flux, height, 1, angle, wall=0.7))
    assert result.inputs["flux"].shape == (4, 6)


def test_results_do_not_depend_on_threads_or_strides():
    flux = np.linspace(0, 1000, 37)
    angle = np.linspace(0, 0.01, 53)
    expected = caldeor.study(flux[:, None], 0.005, 1, angle, threads=1)
    for threads in (2, 7, None):
        assert_same_result(caldeor.study(flux[:, None], 0.005, 1, angle, threads=threads),
                           expected)
    # reversed and strided views read the same elements
    reversed_flux = flux[::-1].copy()[::-1]
    sparse_angle = np.repeat(angle, 3)[::3]
    assert_same_result(caldeor.study(reversed_flux[:, None], 0.005, 1, sparse_angle), expected)
    # Fortran order and a transposed table
    fortran = np.asfortranarray(np.broadcast_to(flux[:, None], (37, 53)))
    assert_same_result(caldeor.study(fortran, 0.005, 1, angle), expected)
    transposed = caldeor.study(flux, 0.005, 1, angle[:, None])
    assert same_bits(transposed.Ts.T.copy(), expected.Ts)


def test_zero_dimensional_and_empty_inputs():
    scalar = caldeor.study(500, 0.005, 1, 0.002)
    # scalar inputs give scalars, as NumPy's functions do; a 0-d result has no len
    assert scalar.shape == () and scalar.size == 1 and scalar.ndim == 0
    for column in caldeor.COLUMNS:
        assert np.ndim(scalar[column]) == 0
    assert isinstance(scalar.Ts, np.float64)
    assert scalar.outcome == "wall"
    assert scalar.error == ""
    with pytest.raises(TypeError):
        len(scalar)
    for shape in [(0,), (0, 5), (3, 0)]:
        empty = caldeor.study(np.zeros(shape), 0.005, 1, 0.002)
        assert empty.shape == shape and empty.size == 0 and len(empty) == shape[0]
        for column in caldeor.COLUMNS:
            assert empty[column].shape == shape
    assert caldeor.study([], [], [], []).shape == (0,)


@pytest.mark.parametrize("dtype", [np.int8, np.int32, np.uint16, np.int64, np.uint64,
                                   np.float16, np.float32, np.float64, np.longdouble])
def test_numeric_dtypes_are_read_as_their_float64_values(dtype):
    values = np.array([0, 1, 2, 100], dtype=dtype)
    expected = caldeor.study(values.astype(np.float64), 0.005, 1, 0.002)
    assert_same_result(caldeor.study(values, 0.005, 1, 0.002), expected)


def test_texts_bytes_and_objects_are_read_as_the_window_reads_a_box():
    expected = caldeor.study([500.0, 12.5, 0.0], 0.005, 1, 0.002)
    for flux in (np.array(["500", " 12.5 ", "0"]), np.array([b"500", b"12.5", b"0"]),
                 np.array(["500", 12.5, 0], dtype=object), ["500", "12.5", "0"]):
        assert_same_result(caldeor.study(flux, 0.005, 1, 0.002), expected)
    # Python integers beyond int64 are numbers too; the Run clamps them
    big = caldeor.study(np.array([10**30, 5], dtype=object), 0.005, 1, 0.002)
    assert big.flux.tolist() == [1000.0, 5.0]


def test_failed_cases_keep_their_row_and_message():
    result = caldeor.study(np.array([500, np.nan, np.inf, 500]), 0.005,
                           np.array([1, 1, 1, -np.inf]), 0.002)
    assert result.error.tolist() == ["", "'nan' is not a valid floating point value",
                                     "'inf' is not a valid floating point value",
                                     "'-inf' is not a valid floating point value"]
    assert result.ok.tolist() == [True, False, False, False]
    assert result.outcome.tolist() == ["wall", "", "", ""]
    for column in NUMBER_COLUMNS:
        assert np.isnan(result[column][1:]).all(), column
    assert np.isnan(result.inputs["flux"][1])


@pytest.mark.parametrize("arguments, options, error, message", [
    ((True, 1, 1, 0), {}, TypeError, "flux must be numbers or texts, not booleans"),
    ((0, np.array([1j]), 1, 0), {}, TypeError, "height must be numbers or texts"),
    ((0, 1, None, 0), {}, TypeError, "pressure must be numbers or texts"),
    ((0, 1, 1, [0, None]), {}, TypeError, "angle must be numbers or texts, not NoneType"),
    ((0, 1, 1, np.array(["2020-01-01"], dtype="datetime64[D]")), {}, TypeError,
     "angle must be numbers or texts"),
    (([1, 2], [1, 2, 3], 1, 0), {}, ValueError,
     r"the inputs do not broadcast to one shape: flux \(2,\), height \(3,\)"),
    ((0, 1, 1, 0), {"wall": -1}, ValueError,
     "wall must be a finite distance of 0 m or more; wall is -1.0"),
    ((0, 1, 1, 0), {"wall": float("nan")}, ValueError, "; wall is nan$"),
    ((0, 1, 1, 0), {"wall": float("inf")}, ValueError, "; wall is inf$"),
    ((0, 1, 1, 0), {"wall": [1, 2, -3]}, ValueError, r"; wall\[2\] is -3.0$"),
    ((0, 1, 1, 0), {"wall": "far"}, ValueError, "; wall is nan$"),
    ((0, 1, 1, 0), {"wall": True}, TypeError, "wall must be a distance in metres"),
    (([1, 2], 1, 1, 0), {"wall": [1, 2, 3]}, ValueError,
     r"do not broadcast to one shape: .* wall \(3,\)"),
    ((0, 1, 1, 0), {"angle_unit": "grad"}, ValueError,
     "angle_unit must be one of 'rad', 'mrad', 'deg', not 'grad'"),
    ((0, 1, 1, 0), {"pressure_unit": "bar"}, ValueError,
     "pressure_unit must be one of 'atm', 'hPa', 'Pa', not 'bar'"),
    ((0, 1, 1, 0), {"columns": ("Ts", "T_s")}, ValueError, "columns: no column 'T_s'"),
    ((0, 1, 1, 0), {"threads": 0}, ValueError, "threads must be 1 to 1024, not 0"),
    ((0, 1, 1, 0), {"threads": 2.5}, TypeError, "threads must be a whole number"),
    ((0, 1, 1, 0), {"params": {"a": 1}}, TypeError, "params must be a caldeor.Parameters"),
])
def test_bad_arguments_raise(arguments, options, error, message):
    with pytest.raises(error, match=message):
        caldeor.study(*arguments, **options)


def test_chunks_cover_the_table_in_c_order():
    flux = np.linspace(0, 1000, 11)[:, None]
    angle = np.linspace(0, 0.01, 7)
    whole = caldeor.study(flux, 0.005, 1, angle, wall=0.9)
    chunks = list(caldeor.study_chunks(flux, 0.005, 1, angle, wall=0.9, rows=10))
    assert [c.start for c in chunks] == list(range(0, 77, 10))
    for column in caldeor.COLUMNS:
        joined = np.concatenate([c[column] for c in chunks])
        if joined.dtype == np.float64:
            assert same_bits(joined, whole[column].reshape(-1)), column
        else:
            assert (joined == whole[column].reshape(-1)).all(), column
    assert (np.concatenate([c.inputs["flux"] for c in chunks]) ==
            whole.inputs["flux"].reshape(-1)).all()
    with pytest.raises(ValueError, match="rows must be at least 1"):
        next(caldeor.study_chunks(1, 1, 1, 1, rows=0))


def test_to_pandas_has_one_row_per_case():
    pandas = pytest.importorskip("pandas")
    result = caldeor.study(np.array([0, 500, np.nan])[:, None], 0.002, 1, [0.003, 0.004])
    frame = result.to_pandas()
    assert list(frame.columns) == list(caldeor.COLUMNS)
    assert len(frame) == 6
    assert isinstance(frame.outcome.dtype, pandas.CategoricalDtype)
    assert list(frame.outcome.cat.categories) == ["wall", "floor"]
    assert frame.outcome.isna().tolist() == [False] * 4 + [True] * 2
    assert same_bits(frame.Ts.to_numpy(), result.Ts.reshape(-1))


def test_a_number_is_stored_as_the_double_it_is():
    # mpmath: the shortest text of this double, read through the 64-bit extended type as a
    # Run reads a box, rounds to its neighbour; the number itself keeps its own bits.
    value = float.fromhex("0x1.0c5e873dc1c85p-6")
    assert repr(value) == "0.01637995917465364"
    as_number = caldeor.study(value, 1, 1, 0)
    as_text = caldeor.study(repr(value), 1, 1, 0)
    assert as_number.flux[()].hex() == "0x1.0c5e873dc1c85p-6"
    assert as_text.flux[()].hex() == "0x1.0c5e873dc1c84p-6"


def test_the_wall_broadcasts_like_the_inputs():
    flux = np.array([0.0, 500, 1000])[:, None]
    angle = np.array([0.001, 0.003])
    walls = np.array([[0.2], [0.5], [1.5]])  # one per flux
    result = caldeor.study(flux, 0.003, 1, angle, wall=walls)
    assert result.shape == (3, 2) and result.wall.shape == (3, 2)
    for i, wall in enumerate(walls[:, 0]):
        alone = caldeor.study(flux[i, 0], 0.003, 1, angle, wall=wall)
        assert same_bits(result.wall_height[i], alone.wall_height)
    # a wall that widens the table: every case once per wall
    wider = caldeor.study(500, 0.003, 1, 0.002, wall=[0.1, 0.2, 0.3])
    assert wider.shape == (3,)
    assert same_bits(wider.wall_height[1:2],
                     caldeor.study(500, 0.003, 1, [0.002], wall=0.2).wall_height)
