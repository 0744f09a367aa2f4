# SPDX-License-Identifier: GPL-3.0-or-later
# ensure_packages PKG...: installs the Debian packages that are missing, as root or with sudo.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing ${missing[*]}"
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -q </dev/null
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}" </dev/null
}

# fetch_debian_source DIR PACKAGE VERSION: the Debian source package PACKAGE=VERSION unpacked, with
# Debian's patches applied, into DIR/PACKAGE. It is fetched through a private apt state in DIR/apt
# (made once for every package fetched into DIR) whose deb-src entries are the system's deb
# entries: the system's apt configuration is left alone.
fetch_debian_source() {
  local work package=$2 version=$3
  mkdir -p "$1"
  work=$(cd "$1" && pwd)  # apt takes its paths from the folder it runs in
  local apt_state=$work/apt file
  mkdir -p "$apt_state/sources.list.d" "$apt_state/lists/partial" \
    "$apt_state/cache/archives/partial" "$work/download-$package"
  : >"$apt_state/sources.list"
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$apt_state/sources.list"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt_state/sources.list.d/$(basename "$file")"
  done
  local apt_options=(-o Dir::Etc::SourceList="$apt_state/sources.list"
    -o Dir::Etc::SourceParts="$apt_state/sources.list.d" -o Dir::State::Lists="$apt_state/lists"
    -o Dir::Cache="$apt_state/cache" -o Debug::NoLocking=true
    -o APT::Sandbox::User="$(id -un)")
  [ -f "$apt_state/updated" ] || {
    apt-get "${apt_options[@]}" update -q >&2 </dev/null
    touch "$apt_state/updated"
  }
  (cd "$work/download-$package" &&
    apt-get "${apt_options[@]}" source --download-only "$package=$version" >&2 </dev/null)
  # The upstream version without the epoch names the .dsc.
  dpkg-source --no-copy -x "$work/download-$package/${package}_${version#*:}.dsc" \
    "$work/$package" >&2
}

# The packages every build of the program and its tests needs.
CALDEOR_BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libxcb1-dev libgl-dev fonts-wine
  fonts-dejavu-core qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libcli11-dev nlohmann-json3-dev libmpfr-dev libgsl-dev libpng-dev)
