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

# The packages every build of the program and its tests needs.
CALDEOR_BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libxcb1-dev libgl-dev fonts-wine
  fonts-dejavu-core qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libcli11-dev nlohmann-json3-dev libmpfr-dev libgsl-dev libpng-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
