#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""caldeor.study beside caldeor-cli, beside a plain NumPy model, and per call; peak memory.

Four figures, each the median of --repeat runs taken in turn so that a change of the machine's
load falls on both sides of a ratio:

1. The full study against caldeor-cli on the same sweep: 1,000 fluxes (0 to 999 W/m^2) times
   1,000 angles (0 to 0.00999 rad) at 5 mm, 1,000,000 cases; caldeor-cli writes it as CSV to
   /dev/null, caldeor.study returns its arrays.
2. study(..., columns=("Ts", "outcome")) on one thread against numpy_verdict below, a plain
   vectorised float64 NumPy computation of the same Ts and outcome (the Run's rules, the
   profile offset's 31 bisection steps, the indices and the decision), for 1,000,000 random
   cases that share nothing.
3. One call of study with four numbers, and of run.
4. Peak memory: each process's maximum resident set, the module streaming a sweep of 1E6 and
   of 1E7 cases in chunks, and the CLI writing the 1E6 sweep.

    PYTHONPATH=build/test/python python3 bench/python_study_bench.py \\
        --cli build/test/cli/caldeor-cli --threads 15
"""

import argparse
import os
import statistics
import subprocess
import sys
import time
import timeit
import warnings

import numpy as np

CLI_SWEEP = ["--flux", "0:999:1", "--height", "0.005", "--angle", "0:0.00999:0.00001"]

# Run in a process of its own, so that its peak memory is its own.
MODULE_SWEEP = """
import sys, time, warnings, numpy as np, caldeor
warnings.simplefilter("ignore", caldeor.CaldeorInputWarning)
fluxes, threads, chunked = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3] == "chunks"
flux = np.arange(fluxes, dtype=np.float64)[:, None] % 1000
angle = np.arange(1000) * 1e-5
started = time.perf_counter()
if chunked:
    for chunk in caldeor.study_chunks(flux, 0.005, 1, angle, threads=threads):
        pass
else:
    caldeor.study(flux, 0.005, 1, angle, threads=threads)
print(time.perf_counter() - started)
"""


def numpy_verdict(flux, height, pressure, angle, p):
    """Ts and the outcome (True: wall) in float64, as a NumPy user would write the model."""
    flux = np.clip(flux, 0, 1000)
    height = np.clip(np.round(height * 1000) / 1000, 0.001, 2)
    pressure = np.clip(np.round(pressure * 100) / 100, p["Pmin"], p["Pmax"])
    angle = np.clip(np.round(angle * 1e5) / 1e5, 0, 0.05)
    Ts = flux / p["alpha"] + p["T0"]

    def profile(s):
        return p["hAa"] * np.exp(-s / p["hDa"]) + p["T0"] + p["hAb"] * np.exp(-s / p["hDb"])

    lo = np.full_like(Ts, -5.0)
    hi = np.full_like(Ts, 10.0)
    for _ in range(31):
        mid = (lo + hi) / 2
        above = profile(mid) >= Ts
        lo = np.where(above, mid, lo)
        hi = np.where(above, hi, mid)
    Th = profile(height + mid)

    def index(T):
        return (p["a"] * pressure + p["b"] * pressure * pressure) / T + 1

    wall = index(Th) * (np.cos(angle) * 1.00000000000001) > index(Ts)
    return Ts, wall


def median_time(function, repeat):
    times = []
    for _ in range(repeat):
        started = time.perf_counter()
        function()
        times.append(time.perf_counter() - started)
    return statistics.median(times)


def compare_with_numpy(repeat):
    import caldeor
    random = np.random.default_rng(2027)
    n = 1_000_000
    flux = random.uniform(0, 1000, n)
    height = random.uniform(0.001, 0.05, n)
    pressure = random.uniform(0.5, 1.5, n)
    angle = random.uniform(0, 0.01, n)
    p = caldeor.Parameters().to_dict()
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", caldeor.CaldeorInputWarning)  # the inputs are rounded

        def module():
            return caldeor.study(flux, height, pressure, angle, columns=("Ts", "outcome"),
                                 threads=1)

        def full():
            return caldeor.study(flux, height, pressure, angle, threads=1)

        module_result = module()
        Ts, wall = numpy_verdict(flux, height, pressure, angle, p)
        agree = np.count_nonzero((module_result.outcome == "wall") == wall)
        module_time = median_time(module, repeat)
        numpy_time = median_time(lambda: numpy_verdict(flux, height, pressure, angle, p), repeat)
        full_time = median_time(full, max(1, repeat // 2))
    print(f"1E6 random cases, one thread: study(columns=('Ts', 'outcome')) {module_time:.3f} s, "
          f"NumPy float64 {numpy_time:.3f} s, ratio {module_time / numpy_time:.2f}; the full "
          f"study {full_time:.3f} s, ratio {full_time / numpy_time:.2f}; the outcomes agree in "
          f"{agree:,} of {n:,} cases, Ts within {np.max(np.abs(module_result.Ts - Ts)):.1e} K")


def compare_calls(repeat):
    import caldeor
    number = 20_000
    study = min(timeit.repeat(lambda: caldeor.study(500, 0.005, 1, 0.002), number=number,
                              repeat=repeat)) / number
    few = min(timeit.repeat(lambda: caldeor.study(500, 0.005, 1, 0.002,
                                                  columns=("Ts", "outcome")),
                            number=number, repeat=repeat)) / number
    run = min(timeit.repeat(lambda: caldeor.run(500, 0.005, 1, 0.002), number=number,
                            repeat=repeat)) / number
    print(f"one call: study of four numbers {study * 1e6:.1f} us, with columns=('Ts', "
          f"'outcome') {few * 1e6:.1f} us, run {run * 1e6:.1f} us")


def run_measured(command, stdout):
    """(seconds, peak resident set in MiB, standard output) of a process."""
    started = time.perf_counter()
    process = subprocess.Popen(command, stdout=stdout, env=os.environ)
    output = process.stdout.read() if stdout == subprocess.PIPE else b""
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - started
    if status != 0:
        sys.exit(f"{command[0]} failed: {status}")
    process.returncode = 0
    return seconds, usage.ru_maxrss / 1024, output


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True, help="the caldeor-cli to compare with")
    parser.add_argument("--threads", type=int, default=os.cpu_count())
    parser.add_argument("--repeat", type=int, default=5)
    args = parser.parse_args()

    with open(os.devnull, "wb") as null:
        cli_command = [args.cli, *CLI_SWEEP, "--threads", str(args.threads)]
        module_command = [sys.executable, "-c", MODULE_SWEEP, "1000", str(args.threads), "whole"]
        cli_times, module_times = [], []
        for _ in range(args.repeat):
            cli_times.append(run_measured(cli_command, null)[0])
            # the call itself, as the module's user sees it after import
            _, _, output = run_measured(module_command, subprocess.PIPE)
            module_times.append(float(output))
        cli_time = statistics.median(cli_times)
        module_time = statistics.median(module_times)
        print(f"1E6 cases, {args.threads} threads: caldeor-cli to /dev/null {cli_time:.3f} s, "
              f"caldeor.study {module_time:.3f} s, ratio {module_time / cli_time:.2f}")

        _, cli_memory, _ = run_measured(cli_command, null)
        _, whole_memory, _ = run_measured(module_command, subprocess.PIPE)
        memory = {}
        for fluxes in (1000, 10000):
            command = [sys.executable, "-c", MODULE_SWEEP, str(fluxes), str(args.threads),
                       "chunks"]
            _, memory[fluxes], _ = run_measured(command, subprocess.PIPE)
        _, bare, _ = run_measured([sys.executable, "-c", "import numpy, caldeor"],
                                  subprocess.PIPE)
        print(f"peak resident memory: python3 with numpy and caldeor imported {bare:.0f} MiB; "
              f"caldeor-cli, 1E6 cases: {cli_memory:.0f} MiB; caldeor.study, 1E6 cases whole: "
              f"{whole_memory:.0f} MiB; study_chunks' default chunks, 1E6 cases: "
              f"{memory[1000]:.0f} MiB, 1E7 cases: {memory[10000]:.0f} MiB "
              f"(ratio 1E7 to 1E6: {memory[10000] / memory[1000]:.2f})")
    # after the processes measured above: a child's peak would count this process's arrays
    compare_with_numpy(args.repeat)
    compare_calls(args.repeat)


if __name__ == "__main__":
    main()
