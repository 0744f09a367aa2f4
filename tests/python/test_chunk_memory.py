# SPDX-License-Identifier: GPL-3.0-or-later
"""study_chunks' default chunk keeps a sweep of 10^7 cases under 64 MiB of peak memory."""
import resource
import subprocess
import sys

SWEEP = """
import resource, sys, numpy as np, caldeor
before = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
flux = np.linspace(0, 1000, 1000)[:, None]
angle = np.arange(10_000) * 5e-6       # 1000 x 10000 = 10^7 cases
cases = failed = 0
for chunk in caldeor.study_chunks(flux, 0.005, 1, angle, wall=0.5):
    cases += chunk.size
    failed += int(np.count_nonzero(~chunk.ok))
    assert chunk.Ts.shape == (chunk.size,)
print(cases, failed, before)
"""


def test_the_default_chunk_keeps_ten_million_cases_under_64_mib():
    done = subprocess.run([sys.executable, "-W", "ignore", "-c", SWEEP], capture_output=True,
                          text=True, check=False)
    assert done.returncode == 0, done.stderr
    cases, failed, before = (int(x) for x in done.stdout.split())
    assert (cases, failed) == (10_000_000, 0)
    peak_mib = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
    # the interpreter with NumPy and the module is most of it
    assert peak_mib < 64, f"peak {peak_mib:.0f} MiB (at import {before / 1024:.0f} MiB)"
