#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# compare_arithmetic.sh [NATIVE_BUILD SOFTWARE_BUILD]
# Times HeightTemperature and caldeor-cli's sweep to CSV in a native and a software build and
# prints each as a ratio to native. Without arguments it configures and builds both, with the
# benchmarks and without the window, in build/bench-native and build/bench-software.
# A measurement, not a test: the figures vary with the machine; only the ratios are meant to
# be compared.
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build/bench-native}
software=${2:-build/bench-software}
if [ $# -eq 0 ]; then
  for arithmetic in native software; do
    dir=build/bench-$arithmetic
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALDEOR_ARITHMETIC="$arithmetic" \
      -DCALDEOR_BUILD_UI=OFF -DCALDEOR_BUILD_TESTS=OFF >/dev/null
    cmake --build "$dir" -j"$(nproc)" --target caldeor_core_bench caldeor_cli_sweep_bench
  done
fi

# Seconds per iteration of one benchmark: Time PROGRAM FILTER
Time() {
  "$1" --benchmark_filter="$2" --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("run_type") != "aggregate"]
scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
print(min(b["real_time"] * scale[b["time_unit"]] for b in runs))'
}

Row() {  # NAME PROGRAM FILTER
  local n s
  n=$(Time "$native/bench/$2" "$3")
  s=$(Time "$software/bench/$2" "$3")
  python3 -c "import sys; n, s = float(sys.argv[2]), float(sys.argv[3]);
print(f'{sys.argv[1]:<34} native 1.00   software {s / n:6.2f}')" "$1" "$n" "$s"
}

echo "Time as a ratio to the native build (lower is faster):"
Row "HeightTemperature(0.005, 500)" caldeor_core_bench '^BM_HeightTemperature$'
Row "caldeor-cli sweep to CSV, threads" caldeor_cli_sweep_bench '^BM_SweepToCsv/'
