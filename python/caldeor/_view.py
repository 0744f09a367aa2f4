# SPDX-License-Identifier: GPL-3.0-or-later
"""What the eye sees: caldeor.view and caldeor.render_view."""

from typing import Any, Dict, Iterable, Optional, Tuple, Union

import numpy as np

from . import _caldeor

#: The columns of view(), in the order of ``caldeor-cli view``.
VIEW_COLUMNS = ("angle", "meets", "wall_height", "floor_distance", "turning_height",
                "turning_distance", "vertical_scale")


class ViewResult:
    """The rays of view(): one array per column, all of the inputs' broadcast shape.

    ``r.wall_height`` or ``r["wall_height"]``; ``r.meets`` holds "wall" or "floor". A value
    that does not apply (the CLI's empty field) is NaN.
    """

    def __init__(self, columns: Dict[str, np.ndarray]) -> None:
        self._columns = columns

    def __getitem__(self, name: str) -> np.ndarray:
        return self._columns[name]

    def __getattr__(self, name: str) -> np.ndarray:
        try:
            return self._columns[name]
        except KeyError:
            raise AttributeError(name) from None

    def keys(self) -> Iterable[str]:
        return self._columns.keys()

    def __repr__(self) -> str:
        return f"ViewResult(shape={self._columns['angle'].shape})"


def _texts(name: str, value: Any) -> np.ndarray:
    array = np.asarray(value)
    if array.dtype.kind in "US" or array.dtype == object:
        flat = [v if isinstance(v, str) else _number_text(name, v) for v in array.reshape(-1)]
    elif array.dtype.kind in "iuf":
        flat = [_caldeor._round_trip_text(float(v)) for v in array.reshape(-1)]
    else:
        raise TypeError(f"{name} must be numbers or texts, not {array.dtype}")
    return np.array(flat, dtype=object).reshape(array.shape)


def _number_text(name: str, value: Any) -> str:
    if isinstance(value, (bool, np.bool_)) or not isinstance(
            value, (int, float, np.integer, np.floating)):
        raise TypeError(f"{name} must be numbers or texts, not {type(value).__name__}")
    return _caldeor._round_trip_text(float(value))


def _params(params: Optional[_caldeor._Parameters]) -> _caldeor._Parameters:
    from ._parameters import _parameters  # the package's own rule for params
    return _parameters(params)


def view(flux: Any, height: Any, pressure: Any, wall: Any, angles: Any,
         params: Optional[_caldeor._Parameters] = None) -> ViewResult:
    """The rays an eye at the beam's height sends through the air: ``caldeor-cli view``.

    flux      heat flux into the floor, W/m^2, read as the Run reads it
    height    the eye's height above the floor, m, read as the Run reads it
    pressure  air pressure, atm, read as the Run reads it
    wall      the wall's distance from the eye, m (0 or more), or None for no wall
    angles    the rays' angles, rad below the horizontal (negative: upward), any array of
              values in (-pi/2, pi/2), taken exactly: neither clamped nor rounded
    params    a caldeor.Parameters (default: the window's start-up set)

    The inputs broadcast as NumPy arrays do (as in study()); numbers are read as the window
    reads the shortest text that gives the same double back, texts as a box. A downward ray
    turns back up exactly where a Run says "wall" for its angle.

    Returns a ViewResult with the CLI's columns: angle, meets ("wall" or "floor"),
    wall_height, floor_distance, turning_height, turning_distance (m) and vertical_scale (1 in
    uniform air, below 1 squeezed, below 0 upside down); NaN where a value does not apply.
    Bad inputs raise TypeError or ValueError.

        >>> r = caldeor.view(1000, 1.5, 1, 200, np.array([-0.002, 0.011, 0.03]))
        >>> r.meets
        array(['wall', 'wall', 'floor'], dtype='<U5')
    """
    angle = np.asarray(angles)
    if angle.dtype.kind not in "iuf":
        raise TypeError(f"angles must be numbers, not {angle.dtype}")
    walls = np.asarray(np.nan if wall is None else wall, dtype=np.float64)
    texts = [_texts(n, v) for n, v in (("flux", flux), ("height", height),
                                        ("pressure", pressure))]
    try:
        shape = np.broadcast_shapes(angle.shape, walls.shape, *(t.shape for t in texts))
    except ValueError:
        raise ValueError("the inputs do not broadcast to one shape") from None
    angle = np.ascontiguousarray(np.broadcast_to(angle.astype(np.float64), shape)).reshape(-1)
    walls = walls.reshape(-1) if walls.size == 1 else np.ascontiguousarray(
        np.broadcast_to(walls, shape)).reshape(-1)
    lists = [list(t.reshape(-1)) if t.size == 1 else list(np.broadcast_to(t, shape).reshape(-1))
             for t in texts]
    meets, *numbers = _caldeor._view(lists[0], lists[1], lists[2], walls, angle, _params(params))
    columns = {"angle": angle.reshape(shape),
               "meets": np.where(meets.reshape(shape) == 1, "wall", "floor").astype("<U5")}
    for name, values in zip(VIEW_COLUMNS[2:], numbers):
        columns[name] = values.reshape(shape)
    return ViewResult(columns)


def render_view(flux: Any, height: Any, pressure: Any, wall: Optional[float],
                field: Tuple[float, float], size: Tuple[int, int] = (640, 480),
                target: Union[str, np.ndarray] = "stripes", target_height: Optional[float] = None,
                stripe: Optional[float] = None, width_field: Optional[float] = None,
                params: Optional[_caldeor._Parameters] = None) -> np.ndarray:
    """The picture of a target on the wall as the eye sees it: ``caldeor-cli view --image``.

    flux, height, pressure, params  as in view(), one case
    wall           the wall's distance from the eye, m
    field          (FROM, TO): the angles of the top and the bottom row, rad
    size           (width, height) in pixels, each 1 ... 16384
    target         "stripes", "checker", or a picture: an H x W x 3 uint8 array standing on
                   the floor up to target_height, as wide as its pixels are square
    target_height  the target's height above the floor, m (default twice the eye's height)
    stripe         the stripes' interval and the checker's square, m (default a tenth of the
                   target's height)
    width_field    the horizontal field, rad (default as many radians a column as a row)

    Returns an H x W x 3 uint8 array: the same pixels as the CLI's PNG.
    """
    width, rows = (int(s) for s in size)
    start, end = (float(a) for a in field)
    if isinstance(target, str):
        if target not in ("stripes", "checker"):
            raise ValueError(f"target '{target}': give 'stripes', 'checker' or an array")
        kind, picture = target, None
    else:
        picture = np.asarray(target)
        if picture.dtype != np.uint8:
            raise TypeError(f"target must be a uint8 array, not {picture.dtype}")
        kind = "picture"
    if wall is None:
        raise ValueError("render_view needs a wall")
    return _caldeor._render_view(
        _number_text("flux", flux) if not isinstance(flux, str) else flux,
        _number_text("height", height) if not isinstance(height, str) else height,
        _number_text("pressure", pressure) if not isinstance(pressure, str) else pressure,
        float(wall), start, end, width, rows,
        None if width_field is None else float(width_field), kind,
        None if target_height is None else float(target_height),
        None if stripe is None else float(stripe), picture, _params(params))
