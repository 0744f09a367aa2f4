# SPDX-License-Identifier: GPL-3.0-or-later
"""docs/examples/dask_sweep.py on a local Dask cluster gives the single process's table."""
import os
import pathlib
import subprocess
import sys

import numpy as np
import pytest

import caldeor

EXAMPLE = pathlib.Path(__file__).parents[2] / "docs" / "examples" / "dask_sweep.py"


def load_example():
    sys.path.insert(0, str(EXAMPLE.parent))
    try:
        import dask_sweep
    finally:
        sys.path.pop(0)
    return dask_sweep


def test_the_cluster_sweep_equals_one_process_row_for_row(tmp_path):
    pytest.importorskip("distributed")
    params = caldeor.Parameters().with_preset("Dry air, 633 nm")
    params.T0 = 300
    params.to_file(tmp_path / "set.txt")
    out = tmp_path / "sweep"
    done = subprocess.run(
        [sys.executable, str(EXAMPLE), "--local-workers", "3", "--fluxes", "23", "--angles", "41",
         "--fluxes-per-task", "4", "--height", "0.004", "--wall", "0.6", "--params",
         str(tmp_path / "set.txt"), "--out", str(out)],
        capture_output=True, text=True, env=os.environ, timeout=240, check=False)
    assert done.returncode == 0, done.stderr
    parts = sorted(out.glob("part-*.npz"))
    assert len(parts) == 6  # 23 fluxes, 4 a task
    dask_sweep = load_example()
    table = dask_sweep.read_parts(out)
    expected = caldeor.study(dask_sweep.flux_grid(23)[:, None], 0.004, 1,
                             dask_sweep.angle_grid(41), params=params, wall=0.6)
    assert list(table) == list(caldeor.COLUMNS)
    for column in caldeor.COLUMNS:
        if column in ("outcome", "error"):
            # the parts keep texts as texts: no NaN for an empty error, no lost category
            assert table[column].dtype.kind == "U", column
            assert table[column].tolist() == expected[column].reshape(-1).tolist(), column
        else:
            assert table[column].dtype == np.float64
            assert table[column].tobytes() == expected[column].reshape(-1).tobytes(), column
    # both outcomes and both kinds of wall meeting are in the table
    assert set(table["outcome"]) == {"wall", "floor"}
    assert np.isnan(table["wall_height"]).any() and not np.isnan(table["wall_height"]).all()


@pytest.mark.parametrize("fluxes, angles, workers", [
    (201, 5001, 4),      # the documented local run: 1E6 cases on 4 workers
    (20001, 5001, 4),    # the default grid: 1E8 cases, bounded by the task's size
    (3, 5001, 8),        # fewer fluxes than tasks wanted: one flux a task
])
def test_the_default_tasks_are_four_a_worker_or_more(fluxes, angles, workers):
    dask_sweep = load_example()
    work = dask_sweep.blocks(fluxes, dask_sweep.fluxes_per_task(fluxes, angles, workers))
    assert sum(e - b for b, e in work) == fluxes
    assert len(work) >= min(fluxes, 4 * workers)
    assert max(e - b for b, e in work) * angles <= max(2_000_000, angles)
