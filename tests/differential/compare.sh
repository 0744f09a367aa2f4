#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# compare.sh NATIVE SOFTWARE SEED COUNT OUTDIR
# Runs cases 0 ... COUNT-1 of SEED through the native and the software build of
# caldeor_differential, in parallel chunks, and compares their lines. Every case that differs is
# run again by the native build with MPFR's exp and cos in place of the C library's; it must then
# agree with the software build byte for byte, which shows that the C library's functions, and
# nothing else, made the difference. OUTDIR keeps both builds' lines of the differing cases
# (native.differing, software.differing); tests/differential/differences_table.sh turns them
# into the rows of tests/differential/known_differences.md, whose case numbers are compared with
# this run's (a mismatch is reported, not failed: the C library's version decides the set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ne 5 ]; then
  echo "usage: compare.sh NATIVE SOFTWARE SEED COUNT OUTDIR" >&2
  exit 2
fi
native=$1 software=$2 seed=$3 count=$4 out=$5
jobs=${CALDEOR_DIFFERENTIAL_JOBS:-$(nproc)}
for program in "$native" "$software"; do
  [ -x "$program" ] || { echo "compare.sh: no program $program" >&2; exit 2; }
done
mkdir -p "$out"

# RunAll PROGRAM LABEL: all cases, in chunks side by side, joined in order into OUTDIR/LABEL.
RunAll() {
  local program=$1 label=$2 chunk=$(((count + jobs - 1) / jobs)) first n j pids=()
  for ((j = 0; j * chunk < count; j++)); do
    first=$((j * chunk))
    n=$((count - first < chunk ? count - first : chunk))
    "$program" "$seed" "$first" "$n" >"$out/$label.part$j" &
    pids+=($!)
  done
  for j in "${!pids[@]}"; do
    wait "${pids[$j]}" || { echo "compare.sh: $program failed on chunk $j" >&2; exit 1; }
  done
  for ((j = 0; j < ${#pids[@]}; j++)); do cat "$out/$label.part$j"; done >"$out/$label"
  rm -f "$out/$label".part*
  local lines
  lines=$(wc -l <"$out/$label")
  [ "$lines" -eq "$count" ] || { echo "compare.sh: $label gave $lines lines, not $count" >&2; exit 1; }
}

RunAll "$native" native
RunAll "$software" software

# The case numbers whose lines differ, then those lines of each build.
awk -F'\t' -v other="$out/software" '
  { if ((getline line < other) <= 0) exit 1; if ($0 != line) print $1 }' \
  "$out/native" >"$out/differing"
Pick() { awk -F'\t' 'NR == FNR { want[$1]; next } ($1 in want)' "$out/differing" "$1"; }
Pick "$out/native" >"$out/native.differing"
Pick "$out/software" >"$out/software.differing"
"$native" --transcendentals mpfr "$seed" - <"$out/differing" >"$out/explained.differing"

differing=$(wc -l <"$out/differing")
texts=$(awk -F'\t' -v other="$out/software.differing" '
  { getline line < other; split(line, o, "\t"); if ($3 != o[3] || $4 != o[4] || $5 != o[5]) n++ }
  END { print n + 0 }' "$out/native.differing")
echo "seed $seed: $count cases, $differing differ between native and software" \
  "($texts in a text, the others only in a stored double)"
if ! cmp -s "$out/explained.differing" "$out/software.differing"; then
  echo "FAILED: with MPFR's exp and cos the native build still differs from the software build:"
  diff "$out/explained.differing" "$out/software.differing" | head -20
  exit 1
fi
echo "every difference goes away with MPFR's exp and cos in the native build"
known=$(awk -F'|' -v seed="$seed" -v count="$count" '
  /^\| *[0-9]+ *\| *[0-9]+ *\| *[0-9]+ *\|/ && $2 + 0 == seed && $3 + 0 == count { print $4 + 0 }' \
  "$here/known_differences.md" 2>/dev/null | sort -n | uniq || true)
if [ "$known" != "$(sort -n "$out/differing")" ]; then
  echo "note: the differing cases are not those listed in known_differences.md for seed $seed and" \
    "$count cases; the rows for this run:"
  "$here/differences_table.sh" "$seed" "$count" "$out"
fi
