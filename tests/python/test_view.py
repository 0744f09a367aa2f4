# SPDX-License-Identifier: GPL-3.0-or-later
"""caldeor.view and caldeor.render_view give caldeor-cli view's rays and pixels."""
import math
import os
import struct
import subprocess
import zlib

import numpy as np
import pytest

import caldeor

CLI = os.environ.get("CALDEOR_CLI")
ROAD = dict(flux=1000, height=1.5, pressure=1, wall=200)


def _cli(*args):
    return subprocess.run([CLI, "view", *args], check=True, capture_output=True).stdout


def _png_pixels(data):
    """An 8-bit RGB PNG's pixels, its five row filters undone as the PNG format defines them."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    chunks, offset = {}, 8
    while offset < len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        chunks.setdefault(kind, b"")
        chunks[kind] += data[offset + 8:offset + 8 + length]
        offset += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert (depth, colour) == (8, 2)
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = width * 3
    rows, previous = [], bytearray(stride)
    for r in range(height):
        line = raw[r * (stride + 1):(r + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - 3] if i >= 3 else 0
            up = previous[i]
            corner = previous[i - 3] if i >= 3 else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(row))
        previous = row
    return np.frombuffer(b"".join(rows), dtype=np.uint8).reshape(height, width, 3)


@pytest.mark.skipif(CLI is None, reason="needs caldeor-cli")
def test_view_gives_the_clis_columns_and_digits():
    lines = _cli("--flux", "1000", "--height", "1.5", "--wall", "200", "--field", "-0.004:0.03",
                 "--rows", "35").decode().splitlines()
    assert lines[0].split(",") == list(caldeor.VIEW_COLUMNS)
    rows = [line.split(",") for line in lines[1:]]
    angles = np.array([float(r[0]) for r in rows])
    r = caldeor.view(**ROAD, angles=angles)
    assert list(r.meets) == [row[1] for row in rows]
    for j, name in enumerate(caldeor.VIEW_COLUMNS[2:], start=2):
        values = r[name]
        for i, row in enumerate(rows):
            if row[j] == "":
                assert math.isnan(values[i]), (name, i)
            else:
                assert caldeor.number_text(values[i]) == row[j], (name, i)


def test_view_broadcasts_as_study_does():
    angles = np.array([[-0.002, 0.004, 0.02]])
    flux = np.array([[0], [500], [1000]])
    r = caldeor.view(flux, 1.5, 1, 200, angles)
    assert r.wall_height.shape == (3, 3)
    for i, f in enumerate([0, 500, 1000]):
        alone = caldeor.view(f, "1.5", "1", 200.0, angles[0])
        np.testing.assert_array_equal(r.wall_height[i], alone.wall_height)
        np.testing.assert_array_equal(r.meets[i], alone.meets)
    # No wall: a turning ray meets nothing, and has no wall height.
    free = caldeor.view(1000, 1.5, 1, None, np.array([0.005]))
    assert free.meets[0] == "wall" and math.isnan(free.wall_height[0])
    assert free.turning_distance[0] > 0


@pytest.mark.parametrize("target", ["stripes", "checker", "picture"])
@pytest.mark.skipif(CLI is None, reason="needs caldeor-cli")
def test_render_view_gives_the_clis_pixels(target, tmp_path):
    args = ["--flux", "1000", "--height", "1.5", "--wall", "200", "--field", "-0.004:0.028",
            "--rows", "2", "--size", "37x23", "--target-height", "2.5", "--stripe", "0.1"]
    given = "stripes" if target == "stripes" else "checker"
    if target == "picture":
        picture = np.zeros((3, 4, 3), dtype=np.uint8)
        picture[..., 0] = np.arange(4) * 60
        picture[..., 1] = np.arange(3)[:, None] * 100
        encoded = b"".join(b"\x00" + picture[r].tobytes() for r in range(3))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body)))
        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 3, 8, 2, 0, 0, 0))
               + chunk(b"IDAT", zlib.compress(encoded)) + chunk(b"IEND", b""))
        (tmp_path / "t.png").write_bytes(png)
        given = str(tmp_path / "t.png")
    image = tmp_path / "view.png"
    _cli(*args, "--target", given, "--image", str(image))
    ours = caldeor.render_view(**ROAD, field=(-0.004, 0.028), size=(37, 23),
                               target=picture if target == "picture" else target,
                               target_height=2.5, stripe=0.1)
    assert ours.shape == (23, 37, 3) and ours.dtype == np.uint8
    np.testing.assert_array_equal(ours, _png_pixels(image.read_bytes()))


@pytest.mark.parametrize("call, error", [
    (lambda: caldeor.view(500, 0.005, 1, 10, np.array([2.0])), ValueError),
    (lambda: caldeor.view(500, 0.005, 1, -1, np.array([0.001])), ValueError),
    (lambda: caldeor.view("hot", 0.005, 1, 10, np.array([0.001])), ValueError),
    (lambda: caldeor.view(500, 0.005, 1, 10, np.array(["a"])), TypeError),
    (lambda: caldeor.render_view(500, 0.005, 1, 10, (0, 0.01), size=(0, 10)), ValueError),
    (lambda: caldeor.render_view(500, 0.005, 1, 10, (0.01, 0.01)), ValueError),
    (lambda: caldeor.render_view(500, 0.005, 1, 10, (0, 0.01), target="dots"), ValueError),
    (lambda: caldeor.render_view(500, 0.005, 1, 10, (0, 0.01),
                                 target=np.zeros((2, 2), dtype=np.uint8)), ValueError),
])
def test_bad_input_raises(call, error):
    with pytest.raises(error):
        call()
