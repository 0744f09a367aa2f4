#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# compare_wasm.sh: times the arithmetic, a Run, a study and caldeor-cli's sweep on one thread in
# the native x87 build, the native software build and the WebAssembly build under Node.js, one
# after the other on this machine, and prints each as a ratio to the x87 build.
# It builds all three with the benchmarks and without the window: build/bench-native,
# build/bench-software and build/cross/wasm-bench, the last over GMP and MPFR from
# scripts/wasm-libs and Google Benchmark built with emscripten from Debian's benchmark source
# package.
# A measurement, not a test: the figures vary with the machine; only the ratios are meant to
# be compared.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/debian-source.sh
ensure_packages emscripten nodejs libbenchmark-dev libcli11-dev nlohmann-json3-dev dpkg-dev
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
jobs=${CALDEOR_JOBS:-$(nproc)}
root=$PWD
toolchain=$root/cmake/toolchain-wasm32-emscripten.cmake
targets=(caldeor_core_bench caldeor_study_bench caldeor_cli_sweep_bench)

for arithmetic in native software; do
  dir=build/bench-$arithmetic
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALDEOR_ARITHMETIC="$arithmetic" \
    -DCALDEOR_BUILD_UI=OFF -DCALDEOR_BUILD_TESTS=OFF >/dev/null
  cmake --build "$dir" -j"$jobs" --target "${targets[@]}" >/dev/null
done

# Google Benchmark for wasm32, from the source of the host's own version.
cross=$root/build/cross
prefix=$cross/wasm-bench-prefix
if [ ! -f "$prefix/lib/libbenchmark.a" ]; then
  version=$(dpkg-query -W -f='${source:Version}' "libbenchmark-dev:$(dpkg --print-architecture)")
  rm -rf "$cross/benchmark-source"
  debian_source benchmark "$version" "$cross/benchmark-source" >/dev/null
  # Without git the library would have no version, which its CMake files need.
  cmake -S "$cross/benchmark-source/source" -B "$cross/benchmark-wasm" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DGIT_VERSION="${version%-*}" \
    -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
    -DBENCHMARK_ENABLE_WERROR=OFF >/dev/null
  cmake --build "$cross/benchmark-wasm" -j"$jobs" >/dev/null
  cmake --install "$cross/benchmark-wasm" >/dev/null
fi
# CLI11 and nlohmann-json through a prefix of their own, as the cross test sees them.
headers=$cross/wasm-prefix
mkdir -p "$headers/include" "$headers/share/cmake"
ln -sfn /usr/include/CLI "$headers/include/CLI"
ln -sfn /usr/include/nlohmann "$headers/include/nlohmann"
cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$headers/share/cmake/"
libs=$(scripts/wasm-libs | tail -n 1)
wasm=$cross/wasm-bench
cmake -S . -B "$wasm" -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCALDEOR_WASM_PREFIX="$libs;$headers;$prefix" -DCALDEOR_BUILD_UI=OFF \
  -DCALDEOR_BUILD_TESTS=OFF >/dev/null
cmake --build "$wasm" -j"$jobs" --target "${targets[@]}" >/dev/null

# Seconds per iteration of one benchmark: Time FILTER PROGRAM...
Time() {
  local filter=$1
  shift
  "$@" --benchmark_filter="$filter" --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("run_type") != "aggregate"]
scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
print(min(b["real_time"] * scale[b["time_unit"]] for b in runs))'
}

Row() {  # NAME PROGRAM FILTER
  local n s w
  n=$(Time "$3" build/bench-native/bench/"$2")
  s=$(Time "$3" build/bench-software/bench/"$2")
  w=$(Time "$3" node "$wasm/bench/$2.js")
  python3 -c "import sys; n, s, w = map(float, sys.argv[2:5])
x87 = f'{n * 1e6:8.2f} us' if n < 1e-2 else f'{n:8.2f} s '
print(f'{sys.argv[1]:<38} x87 {x87}   software {s / n:5.2f}   wasm {w / n:5.2f}')" \
    "$1" "$n" "$s" "$w"
}

echo "Time as a ratio to the native x87 build (lower is faster):"
Row "HeightTemperature(0.005, 500)" caldeor_core_bench '^BM_HeightTemperature$'
Row "64 extended exponentials" caldeor_core_bench '^BM_SixtyFourExponentials$'
Row "the core's Exp, throughput" caldeor_core_bench '^BM_CoreExpThroughput$'
Row "a Run command" caldeor_study_bench '^BM_RunCommand/0$'
Row "a study of one case" caldeor_study_bench '^BM_StudyCase/0$'
Row "caldeor-cli sweep to CSV, one thread" caldeor_cli_sweep_bench '^BM_SweepToCsvOneThread'
