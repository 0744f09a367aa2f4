#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The explorer and the window as a screen reader sees them: through the real AT-SPI bus, on a
# virtual X display (Xvfb) with a D-Bus session of the test's own. Needs no display, no stdin
# and runs as root or not; atspi_tree.py does the checking.
#   atspi_tree_test.sh CALDEOR-EXPLORER CALDEOR atspi_tree.py
set -euo pipefail
explorer=$1 window=$2 check=$3
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "missing $tool (xvfb, dbus-daemon, at-spi2-core)" >&2; exit 1; }
done
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A display number no other X server holds: Xvfb says which one it took on the fd.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp </dev/null >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=$(head -n1 "$work/display")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"

# Everything else inside one D-Bus session, which ends with it; settings and runtime files in
# the test's own folder, so the user's explorer state is left alone.
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
export CALDEOR_EXPLORER="$explorer" CALDEOR_WINDOW="$window" CALDEOR_WORK="$work"
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately </dev/null >"$CALDEOR_WORK/bus.log" 2>&1 &
  launcher=$!
  trap "kill $launcher 2>/dev/null || true" EXIT
  timeout 800 /usr/bin/python3 "$0" </dev/null
' "$check"
