# SPDX-License-Identifier: GPL-3.0-or-later
# debian_source PACKAGE VERSION WORK: fetches the Debian source package PACKAGE=VERSION with a
# private apt state under WORK (the system's apt configuration is left alone) and unpacks it,
# with Debian's patches applied, into WORK/source.
debian_source() {
  local package=$1 version=$2 work=$3
  # The private state's deb-src entries are the system's deb entries.
  local apt_state=$work/apt file
  mkdir -p "$apt_state/sources.list.d" "$apt_state/lists/partial" \
    "$apt_state/cache/archives/partial"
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
  apt-get "${apt_options[@]}" update -q >&2 </dev/null
  (cd "$work" && apt-get "${apt_options[@]}" source --download-only "$package=$version" >&2 \
    </dev/null)
  dpkg-source --no-copy -x "$work/${package}_${version#*:}.dsc" "$work/source" >&2
}
