#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# pip builds and installs the module into a fresh virtual environment, offline, with Debian's
# setuptools and the project's CMake; there it imports, knows its version, and its types pass
# mypy and stubtest. Usage: venv_install_test.sh SOURCE PYTHON WORK
set -euo pipefail
source=$1 python=$2 work=$3
rm -rf "$work" && mkdir -p "$work/source"
# a copy of the sources, so that pip's build leaves nothing in the worktree
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source" && git ls-files -z --cached --others --exclude-standard | \
    xargs -0 tar --ignore-failed-read -cf - --no-recursion) | tar -xf - -C "$work/source"
else
  tar -C "$source" --exclude=./build --exclude='./build-*' -cf - . | tar -xf - -C "$work/source"
fi
"$python" -m venv --system-site-packages "$work/venv"
venv_python="$work/venv/bin/python"
PIP_NO_INDEX=1 PIP_DISABLE_PIP_VERSION_CHECK=1 CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4} \
  "$venv_python" -m pip install --no-build-isolation --quiet "$work/source"
version=$(sed -n 's/^project(Caldeor VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
cd "$work"
PYTHONNOUSERSITE=1 "$venv_python" - "$work/venv" "$version" <<'PY'
import importlib.metadata, sys
import caldeor
venv, version = sys.argv[1], sys.argv[2]
assert caldeor.__file__.startswith(venv), caldeor.__file__
assert caldeor.__version__ == importlib.metadata.version("caldeor") == version, version
assert caldeor.run(500, 0.005, 1, 0.002).Ts == "500.6"
assert caldeor.study(500, 0.005, 1, 0.006).outcome == "floor"
PY
# The stubs of the compiled part against the module itself, and a user's code against the types.
PYTHONNOUSERSITE=1 "$venv_python" -m mypy.stubtest caldeor --allowlist "$source/tests/python/stubtest_allowlist.txt"
cat > "$work/user.py" <<'PY'
import numpy as np
import caldeor

r: caldeor.StudyResult = caldeor.study(np.linspace(0, 1000, 3), 0.005, 1, 0.002)
p = caldeor.Parameters(a=0.08)
texts: caldeor.RunTexts = caldeor.run(500, 0.005, 1, 0.002, params=p)
ts: str = texts.Ts
shape: tuple = r.shape
PY
cat > "$work/wrong.py" <<'PY'
import caldeor
ts: int = caldeor.run(500, 0.005, 1, 0.002).Ts
PY
PYTHONNOUSERSITE=1 "$venv_python" -m mypy --no-incremental --cache-dir=/dev/null "$work/user.py"
if PYTHONNOUSERSITE=1 "$venv_python" -m mypy --no-incremental --cache-dir=/dev/null "$work/wrong.py"; then
  echo "mypy took a str for an int: the package's types are not seen"; exit 1
fi
echo "installed, imported and type-checked in $work/venv"
