#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# differences_table.sh SEED COUNT OUTDIR
# Prints one row of the known_differences.md table for each value that differs in the cases that
# compare.sh left in OUTDIR (native.differing, software.differing): seed, cases, case number,
# which value, the native build's and the software build's.
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: differences_table.sh SEED COUNT OUTDIR" >&2
  exit 2
fi
seed=$1 count=$2 out=$3
awk -F'\t' -v other="$out/software.differing" -v seed="$seed" -v count="$count" '
  BEGIN {
    split("the calibration|the Run|the test computation|stored", label, "|")
    split("Change|Edit4 (flux)|Edit5 (Ts)|Edit12 (h)|Edit16 (P)|Edit17 (angle)|Label26 (verdict)",
          runNames, "|")
    split("JQ|h|P|Teta|Ts|Th|nh|ns|CosK", storedNames, "|")
  }
  {
    if ((getline line < other) <= 0) exit 1
    split(line, o, "\t")
    for (f = 3; f <= 6; f++) {
      if ($f == o[f]) continue
      a = $f; b = o[f]
      sub(/^[a-z]+ /, "", a); sub(/^[a-z]+ /, "", b)
      na = split(a, x, "|"); split(b, y, "|")
      for (k = 1; k <= na; k++) {
        if (x[k] == y[k]) continue
        name = label[f - 2]
        if (f == 4) name = "Run " runNames[k + 1]
        if (f == 5) name = "test computation Edit11"
        if (f == 6) name = "stored " storedNames[k] " (bits)"
        printf "| %s | %s | %s | %s | `%s` | `%s` |\n", seed, count, $1, name, x[k], y[k]
      }
    }
  }' "$out/native.differing"
