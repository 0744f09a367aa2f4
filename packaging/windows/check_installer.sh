#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under wine, in a wine prefix of its own that is thrown away afterwards: a silent
# install for the user, the programs, the Start-menu entry and the Programs and Features entry
# with its version; the installed window started without a screen, then on a virtual display,
# where a Run shows its result in the window's font; then a silent uninstall, after which
# nothing of Caldeor is left in the prefix.
# Usage: check_installer.sh SETUP.EXE VERSION
set -euo pipefail
setup=$1 version=$2

work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEDEBUG=-all
# No desktop menu entries in the host's home, no Mono or Gecko for the new prefix.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
wine=/usr/lib/wine/wine64
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

Fail() {
  echo "FAILED: $*"
  exit 1
}

"$wine" wineboot --init </dev/null >/dev/null 2>&1 || true
/usr/lib/wine/wineserver -w
user=$(cd "$WINEPREFIX/drive_c/users" && ls | grep -vx Public | head -n 1)
home=$WINEPREFIX/drive_c/users/$user
installed=$home/AppData/Local/Programs/Caldeor
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Caldeor.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Caldeor'

# Every file of the prefix but wine's own system folder, to compare after the uninstall.
Files() {
  (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print |
    sort)
}
Files >"$work/before"

"$wine" "$setup" /S </dev/null >/dev/null 2>&1 || Fail "the installer ended with status $?"
/usr/lib/wine/wineserver -w
for file in caldeor.exe caldeor-cli.exe LICENSE.txt README.txt FONT-LICENSE.txt uninstall.exe; do
  [ -f "$installed/$file" ] || Fail "no $file in $installed"
done
[ -f "$shortcut" ] || Fail "no Start-menu entry"
# The registry's text, without the CR of Windows' line ends.
Value() {
  "$wine" reg query "$key" /v "$1" 2>/dev/null </dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
[ "$(Value DisplayVersion)" = "$version" ] || Fail "DisplayVersion is '$(Value DisplayVersion)'"
[ "$(Value DisplayName)" = Caldeor ] || Fail "DisplayName is '$(Value DisplayName)'"
case $(Value UninstallString) in
  *'\AppData\Local\Programs\Caldeor\uninstall.exe"') ;;
  *) Fail "UninstallString is '$(Value UninstallString)'" ;;
esac
echo "installed for the user: $installed, a Start-menu entry, Programs and Features lists" \
  "Caldeor $version"

# The installed window, started on Qt's offscreen platform: it runs until it is ended.
"$wine" "$installed/caldeor.exe" -platform offscreen </dev/null >"$work/window.out" 2>&1 &
window=$!
sleep 5
kill -0 "$window" 2>/dev/null || Fail "the installed window ended at once: $(cat "$work/window.out")"
/usr/lib/wine/wineserver -k
wait "$window" 2>/dev/null || true

# Through the windows platform on a virtual display: the window shows its title, is a normal
# window of its own (the one with a taskbar button), and its error box, titled by the
# executable's name, belongs to it and has no button.
for tool in Xvfb xdotool xprop import convert; do
  command -v "$tool" >/dev/null || Fail "$tool is missing (xvfb, xdotool, x11-utils, imagemagick)"
done
# A display number no other server uses, as Xvfb picks it.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=:$(head -n 1 "$work/display")
"$wine" "$installed/caldeor.exe" </dev/null >/dev/null 2>&1 &
disown $!
# WindowNamed NAME: the first X window whose name is exactly NAME (xdotool ignores case).
WindowNamed() {
  local id
  for id in $(xdotool search --name "^$1\$" 2>/dev/null); do
    [ "$(xprop -id "$id" WM_NAME | sed 's/^[^"]*"//; s/"$//')" = "$1" ] && echo "$id" && return
  done
  return 1
}
main=
for _ in $(seq 100); do
  main=$(WindowNamed Caldeor) && break
  sleep 0.2
done
[ -n "$main" ] || Fail "the installed window showed no window titled Caldeor"
properties=$(xprop -id "$main" _NET_WM_WINDOW_TYPE _NET_WM_STATE WM_TRANSIENT_FOR)
case $properties in
  *SKIP_TASKBAR* | *"WM_TRANSIENT_FOR(WINDOW)"* | *_TYPE_DIALOG*) Fail "the window: $properties" ;;
esac
# Flux 500 and Run, as a user would. The picture of the window shows the texts drawn by Qt's
# default font engine in the Tahoma-metric font the program carries: "500.6" in the Ts box, and
# the flux box's label ending before the box, where a wider font runs under it. Coordinates are
# the window's pixels at 96 DPI, which a new prefix has.
# Pixels AREA LEVEL: how many pixels of the window's picture in AREA (WxH+X+Y) are darker than
# LEVEL per cent of white.
Pixels() {
  convert "$work/window.png" -crop "$1" -colorspace Gray -threshold "$2%" -negate \
    -format '%[fx:round(mean*w*h)]' info:
}
xdotool mousemove --window "$main" 150 60 click --repeat 3 1 2>/dev/null
xdotool type 500 2>/dev/null
xdotool key --window "$main" Return 2>/dev/null
for attempt in $(seq 51); do
  sleep 0.2
  import -window "$main" "$work/window.png"
  size=$(identify -format '%wx%h' "$work/window.png")
  # The Ts box's inside (the box is 121 x 21 pixels at 67, 269).
  [ "$size" = 558x335 ] && [ "$(Pixels 117x17+69+271 50)" -gt 0 ] && break
  [ "$attempt" -le 50 ] || break
done
[ "$size" = 558x335 ] || Fail "the window is $size, not 558x335"
[ "$(Pixels 117x17+69+271 50)" -gt 0 ] || Fail "after a Run the Ts box shows no text"
# The three columns between the flux label and its box, whose border is at 130, 48.
[ "$(Pixels 3x19+127+49 99)" -eq 0 ] || Fail "the flux box's label runs under the box"
echo "the installed window draws its texts: a Run shows Ts, and the labels fit beside the boxes"

# A letter in the flux box: the error box. xdotool finds no focused window without a window
# manager, and says so.
xdotool mousemove --window "$main" 150 60 click --repeat 3 1 2>/dev/null
xdotool type x 2>/dev/null
xdotool key --window "$main" Return 2>/dev/null
box=
for _ in $(seq 50); do
  box=$(WindowNamed caldeor) && break
  sleep 0.2
done
[ -n "$box" ] || Fail "no error box titled caldeor (from caldeor.exe)"
properties=$(xprop -id "$box" _NET_WM_STATE WM_TRANSIENT_FOR)
case $properties in
  *SKIP_TASKBAR*"WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$main")"*) ;;
  *) Fail "the error box: $properties" ;;
esac
echo "the installed window shows its title, Caldeor, and has the taskbar button; its error box," \
  "titled caldeor after caldeor.exe, belongs to it"
/usr/lib/wine/wineserver -k
kill "$xvfb" 2>/dev/null || true
unset DISPLAY

"$wine" "$installed/uninstall.exe" /S </dev/null >/dev/null 2>&1 || Fail "the uninstaller failed"
# The uninstaller runs on from a copy of itself, so that it can delete itself.
/usr/lib/wine/wineserver -w
[ ! -e "$installed" ] || Fail "$installed is left: $(ls "$installed")"
[ ! -e "$shortcut" ] || Fail "the Start-menu entry is left"
"$wine" reg query "$key" </dev/null >/dev/null 2>&1 && Fail "the Programs and Features entry is left"
Files >"$work/after"
if ! cmp -s "$work/before" "$work/after"; then
  Fail "left in the prefix: $(comm -13 "$work/before" "$work/after" | tr '\n' ' ')"
fi
echo "uninstalled: nothing of Caldeor is left"
