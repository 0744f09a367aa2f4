#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A sweep too large for one process, as chunks on a Dask cluster, written as NumPy parts.

Every flux of a grid with every angle of another, at one height and pressure: the default
grid, 20,001 fluxes from 0 to 1000 W/m^2 by 0.05 with the Run's 5,001 angles from 0 to
0.05 rad by 1E-5, is 100,025,001 cases. Each task studies a block of fluxes with every
angle (caldeor.study on a worker, off the interpreter lock on the worker's threads) and
writes its rows as OUT/part-NNNNNNNNN.npz, so no process ever holds more than one block; the
parts, in the order of their numbers, are the whole table, flux outermost and angle
innermost as caldeor-cli writes a sweep. Unless --fluxes-per-task says otherwise, the blocks
are sized so that every worker gets at least four tasks (a worker that finishes early takes
another, so the cluster stays busy to the end) and no task more than 2,000,000 cases.

On this machine, with a local cluster of 4 worker processes:

    PYTHONPATH=build/test/python python3 docs/examples/dask_sweep.py --local-workers 4 \\
        --fluxes 201 --out /tmp/sweep

On a real cluster, start a scheduler and workers where caldeor is installed (the
python3-caldeor package, or PYTHONPATH at a build), give every worker the same OUT folder
(a shared file system), and name the scheduler:

    dask-scheduler                                  # on one machine
    dask-worker tcp://SCHEDULER:8786 --nthreads 1   # on each machine, one or more
    python3 docs/examples/dask_sweep.py --scheduler tcp://SCHEDULER:8786 --out /shared/sweep

Each part is a NumPy .npz of the columns of caldeor.COLUMNS (those of caldeor-cli --format csv
and error), with their dtypes: the numbers float64 bit for bit (NaN where the CLI's field is
empty or holds a word), outcome and error texts. read_parts(OUT) joins them again; a .npz is
written many times faster than a CSV and read back without parsing.
"""

import argparse
import os
import sys
import time

import numpy as np

import caldeor


def flux_grid(count):
    """count fluxes from 0 to 1000 W/m^2, evenly spaced."""
    return np.linspace(0.0, 1000.0, count)


def angle_grid(count):
    """count angles from 0 to 0.05 rad, evenly spaced (5001: the Run's own grid)."""
    return np.linspace(0.0, 0.05, count)


def study_block(block, *, fluxes, angles, height, pressure, wall, params_text, threads, out):
    """Task: the fluxes of one block with every angle, written as one CSV part."""
    begin, end = block
    flux = flux_grid(fluxes)[begin:end]
    params = caldeor.Parameters.from_text(params_text)
    result = caldeor.study(flux[:, None], height, pressure, angle_grid(angles), params=params,
                           wall=wall, threads=threads)
    path = os.path.join(out, f"part-{begin:09d}.npz")
    temporary = path + ".partial"
    columns = {name: result[name].reshape(-1) for name in result.columns}
    columns["error"] = columns["error"].astype(str)  # texts, not Python objects
    with open(temporary, "wb") as file:
        np.savez(file, **columns)
        file.flush()
        os.fsync(file.fileno())
    os.replace(temporary, path)  # a part is there whole or not at all
    return path, result.size, int(np.count_nonzero(~result.ok))


def blocks(fluxes, per_block):
    return [(b, min(fluxes, b + per_block)) for b in range(0, fluxes, per_block)]


def fluxes_per_task(fluxes, angles, workers, most_cases=2_000_000):
    """Fluxes in one task: at least four tasks a worker, none beyond most_cases cases."""
    tasks = max(4 * workers, -(-fluxes * angles // most_cases))
    return max(1, -(-fluxes // tasks))


def read_parts(out):
    """The parts in OUT joined again: a dict of the columns, in the table's order."""
    names = sorted(n for n in os.listdir(out) if n.startswith("part-") and n.endswith(".npz"))
    parts = []
    for name in names:
        with np.load(os.path.join(out, name)) as part:
            parts.append({column: part[column] for column in part.files})
    return {column: np.concatenate([p[column] for p in parts]) for column in parts[0]}


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    where = parser.add_mutually_exclusive_group()
    where.add_argument("--scheduler", help="address of a running Dask scheduler")
    where.add_argument("--local-workers", type=int, default=4,
                       help="start a local cluster of this many worker processes (default 4)")
    parser.add_argument("--fluxes", type=int, default=20_001, help="fluxes from 0 to 1000")
    parser.add_argument("--angles", type=int, default=5_001, help="angles from 0 to 0.05")
    parser.add_argument("--height", type=float, default=0.005, help="beam height, m")
    parser.add_argument("--pressure", type=float, default=1.0, help="pressure, atm")
    parser.add_argument("--wall", type=float, help="wall distance, m")
    parser.add_argument("--params", help="parameter file (the --params format of caldeor-cli)")
    parser.add_argument("--fluxes-per-task", type=int,
                        help="fluxes in one task: its rows are this times --angles (default: "
                        "four tasks or more a worker)")
    parser.add_argument("--threads", type=int, default=1, help="threads of caldeor.study per task")
    parser.add_argument("--out", required=True, help="folder for the .npz parts")
    args = parser.parse_args(argv)
    for name in ("fluxes", "angles", "fluxes_per_task", "threads", "local_workers"):
        if getattr(args, name) is not None and getattr(args, name) < 1:
            parser.error(f"--{name.replace('_', '-')} must be at least 1")

    from distributed import Client, LocalCluster, as_completed

    params = caldeor.Parameters.from_file(args.params) if args.params else caldeor.Parameters()
    os.makedirs(args.out, exist_ok=True)
    if args.scheduler:
        client = Client(args.scheduler)
        cluster = None
    else:
        cluster = LocalCluster(n_workers=args.local_workers, threads_per_worker=1,
                               processes=True, dashboard_address=None)
        client = Client(cluster)
    try:
        workers = len(client.scheduler_info()["workers"])
        per_task = args.fluxes_per_task or fluxes_per_task(args.fluxes, args.angles, workers)
        work = blocks(args.fluxes, per_task)
        cases = args.fluxes * args.angles
        print(f"{cases:,} cases in {len(work)} tasks on {workers} workers", file=sys.stderr)
        started = time.monotonic()
        futures = client.map(study_block, work, fluxes=args.fluxes, angles=args.angles,
                             height=args.height, pressure=args.pressure, wall=args.wall,
                             params_text=params.to_text(), threads=args.threads, out=args.out)
        done = failed = 0
        for future in as_completed(futures):
            _, rows, failures = future.result()
            done += rows
            failed += failures
            print(f"\r{done:,} of {cases:,} cases", end="", file=sys.stderr)
        print(f"\n{failed:,} cases failed; {time.monotonic() - started:.1f} s; parts in {args.out}",
              file=sys.stderr)
    finally:
        client.close()
        if cluster is not None:
            cluster.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
