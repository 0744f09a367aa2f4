# SPDX-License-Identifier: GPL-3.0-or-later
"""The module and caldeor-cli start as many threads as the process may use: under taskset,
two CPUs give two threads, not one per processor of the machine."""
import os
import shutil
import subprocess
import sys
import time

import pytest

TWO_CPUS = sorted(os.sched_getaffinity(0))[:2]


def taskset(command):
    if shutil.which("taskset") is None or len(TWO_CPUS) < 2:
        pytest.skip("needs taskset and two CPUs")
    return ["taskset", "-c", ",".join(map(str, TWO_CPUS))] + command


def peak_threads(command, env=None):
    """The most threads the process ran at once, sampled until it ends."""
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               env=env)
    peak = 0
    while process.poll() is None:
        try:
            peak = max(peak, len(os.listdir(f"/proc/{process.pid}/task")))
        except FileNotFoundError:
            break
        time.sleep(0.002)
    _, err = process.communicate()
    assert process.returncode == 0, err
    return peak


def test_the_module_counts_the_affinitys_processors():
    script = "import caldeor; print(caldeor._caldeor._available_processors())"
    done = subprocess.run(taskset([sys.executable, "-c", script]), capture_output=True,
                          text=True, check=True)
    assert done.stdout.strip() == "2"


def test_a_study_under_taskset_starts_two_threads():
    script = ("import os, numpy as np, caldeor\n"
              "before = len(os.listdir('/proc/self/task'))\n"
              "print(before, flush=True)\n"
              "caldeor.study(np.linspace(0, 1000, 400)[:, None], 0.005, 1,"
              " np.linspace(0, 0.01, 5000), columns=('Ts', 'outcome'))\n")
    env = dict(os.environ, OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")
    done = subprocess.run(taskset([sys.executable, "-c", script]), capture_output=True,
                          text=True, env=env, check=True)
    before = int(done.stdout.split()[0])
    peak = peak_threads(taskset([sys.executable, "-c", script]), env=env)
    # the interpreter's own threads, then two workers at most
    assert before <= peak <= before + 2


def test_the_cli_under_taskset_starts_two_threads():
    program = os.environ.get("CALDEOR_CLI")
    if not program:
        pytest.skip("CALDEOR_CLI names no caldeor-cli")
    peak = peak_threads(taskset([program, "--flux", "0:1000:0.5", "--height", "0.005",
                                 "--angle", "0:0.005:0.00001", "--quiet"]))
    # the writing thread and two workers
    assert 1 <= peak <= 3
