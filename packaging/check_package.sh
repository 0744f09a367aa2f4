#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder and checks what it installs and depends on.
# Usage: check_package.sh BUILD_DIR VERSION RELEASE_DATE [LINTIAN [PYTHON]]
# With PYTHON (the build made the Python module), also the second package, python3-caldeor.
set -euo pipefail
build=$1
version=$2
released=$3
lintian=${4:-lintian}
python=${5:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb="$out/caldeor_${version}_amd64.deb"
[ -f "$deb" ] || { echo "no $deb; cpack made: $(ls "$out")"; exit 1; }

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/caldeor ./usr/share/applications/org.caldeor.Caldeor.desktop \
  ./usr/share/metainfo/org.caldeor.Caldeor.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/caldeor.svg \
  ./usr/share/icons/hicolor/256x256/apps/caldeor.png; do
  grep -q " $path\$" <<<"$contents" || { echo "missing $path"; echo "$contents"; exit 1; }
done
# The licence, the changelog and the window's man page, where Debian's tools look for them.
for path in ./usr/share/doc/caldeor/copyright ./usr/share/doc/caldeor/changelog.gz \
  ./usr/share/man/man1/caldeor.1.gz; do
  grep -q " $path\$" <<<"$contents" || { echo "missing $path"; echo "$contents"; exit 1; }
done
# The command-line program and its man page, when the build made them.
if [ -x "$build/cli/caldeor-cli" ]; then
  for path in ./usr/bin/caldeor-cli ./usr/share/man/man1/caldeor-cli.1.gz \
    ./usr/share/bash-completion/completions/caldeor-cli \
    ./usr/share/zsh/vendor-completions/_caldeor-cli \
    ./usr/share/fish/vendor_completions.d/caldeor-cli.fish; do
    grep -q " $path\$" <<<"$contents" || { echo "missing $path"; echo "$contents"; exit 1; }
  done
fi
# The explorer, with its own desktop entry, metainfo and icons, when the build made it.
if [ -x "$build/explorer/caldeor-explorer" ]; then
  for path in ./usr/bin/caldeor-explorer \
    ./usr/share/applications/org.caldeor.Caldeor.Explorer.desktop \
    ./usr/share/metainfo/org.caldeor.Caldeor.Explorer.metainfo.xml \
    ./usr/share/mime/packages/org.caldeor.Caldeor.Explorer.xml \
    ./usr/share/icons/hicolor/scalable/apps/caldeor-explorer.svg \
    ./usr/share/icons/hicolor/256x256/apps/caldeor-explorer.png \
    ./usr/share/man/man1/caldeor-explorer.1.gz; do
    grep -q " $path\$" <<<"$contents" || { echo "missing $path"; echo "$contents"; exit 1; }
  done
fi

# Every man page carries the release date, not the build's.
for page in caldeor caldeor-cli caldeor-explorer; do
  path=./usr/share/man/man1/$page.1.gz
  grep -q " $path\$" <<<"$contents" || continue
  heading=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "$path" | gzip -dc | grep -m1 '^\.TH')
  grep -qF "\"$released\"" <<<"$heading" ||
    { echo "$page's man page is not dated $released: $heading"; exit 1; }
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-wine; do
  grep -qE "(^|, )${package//+/\\+}( |,|\$)" <<<"$depends" || { echo "Depends lacks $package"; exit 1; }
done
# Nothing from the build or test tool chain.
if grep -qE 'gtest|benchmark|-dev' <<<"$depends"; then echo "Depends names build packages"; exit 1; fi
# Recommends: Qt's translations, for the explorer's standard dialogs in German and French.
if grep -q '\./usr/bin/caldeor-explorer$' <<<"$contents"; then
  recommends=$(dpkg-deb -f "$deb" Recommends)
  [ "$recommends" = qt6-translations-l10n ] || { echo "Recommends: $recommends"; exit 1; }
fi
# The explorer's German and French translations, carried in its resources (:/i18n), so that the
# package installs them with the program: their names stand in its resource table, in UTF-16.
if grep -q ' \./usr/bin/caldeor-explorer$' <<<"$contents"; then
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/caldeor-explorer >"$out/caldeor-explorer"
  for language in de fr; do
    name=$(sed 's/./\\x00&/g' <<<"caldeor-explorer_$language")'\x00\.\x00q\x00m'
    LC_ALL=C grep -qaP "$name" "$out/caldeor-explorer" ||
      { echo "the packaged explorer carries no caldeor-explorer_$language.qm"; exit 1; }
  done
fi
# Built-Using: GSL's source package and version, where the programs carry GSL's archives; the
# field's line leaves the section as it was.
built_using=$(dpkg-deb -f "$deb" Built-Using)
echo "Built-Using: $built_using"
if grep -qE '^CALDEOR_GSL_STATIC:FILEPATH=.*\.a$' "$build/CMakeCache.txt" &&
  [ -x "$build/cli/caldeor-cli" ]; then
  expected="gsl (= $(dpkg-query -W -f='${Version}' libgsl-dev))"
  [ "$built_using" = "$expected" ] || { echo "Built-Using is not $expected"; exit 1; }
elif [ -n "$built_using" ]; then
  echo "Built-Using, though no program carries GSL's archives"; exit 1
fi
[ "$(dpkg-deb -f "$deb" Section)" = science ] || { echo "Section: $(dpkg-deb -f "$deb" Section)"; exit 1; }
# Debian's policy checks: any error fails; the warnings that stay are explained in docs/installing.md.
"$lintian" --fail-on error --no-tag-display-limit "$deb"
echo "$(basename "$deb") is complete"

[ -n "$python" ] || exit 0
# The Python module, where Debian's python3 finds the modules of packages.
deb="$out/python3-caldeor_${version}_amd64.deb"
[ -f "$deb" ] || { echo "no $deb; cpack made: $(ls "$out")"; exit 1; }
site=/usr/lib/python3/dist-packages
"$python" -c "import sys; sys.exit('$site' not in sys.path)" ||
  { echo "$python does not look in $site"; exit 1; }
contents=$(dpkg-deb -c "$deb")
suffix=$("$python" -c "import sysconfig; print(sysconfig.get_config_var('EXT_SUFFIX'))")
for path in ".$site/caldeor/__init__.py" ".$site/caldeor/_caldeor$suffix" \
  ./usr/share/doc/python3-caldeor/copyright ./usr/share/doc/python3-caldeor/changelog.gz; do
  grep -q " $path\$" <<<"$contents" || { echo "missing $path"; echo "$contents"; exit 1; }
done
# Nothing of the programs: those are the first package's.
if grep -qE ' \./usr/(bin|share/applications)/' <<<"$contents"; then
  echo "python3-caldeor holds the programs"; echo "$contents"; exit 1
fi
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in python3 python3-numpy libc6 libstdc++6; do
  grep -qE "(^|, )${package//+/\\+}( |,|\$)" <<<"$depends" || { echo "Depends lacks $package"; exit 1; }
done
if grep -qE 'qt6|fonts-wine|-dev' <<<"$depends"; then echo "Depends names Qt or build packages"; exit 1; fi
[ -z "$(dpkg-deb -f "$deb" Recommends)" ] || { echo "python3-caldeor recommends Qt's translations"; exit 1; }
# The module as installed: unpacked, it imports and computes with nothing from the build.
dpkg-deb -x "$deb" "$out/root"
(cd "$out" && PYTHONPATH="$out/root$site" PYTHONNOUSERSITE=1 "$python" -c "
import caldeor
assert caldeor.__file__.startswith('$out/root'), caldeor.__file__
assert caldeor.run(500, 0.005, 1, 0.002).Ts == '500.6'
assert caldeor.study(500, 0.005, 1, 0.002).outcome == 'wall'
import importlib.metadata
assert caldeor.__version__ == importlib.metadata.version('caldeor') == '$version'
") || { echo "the unpacked module does not work"; exit 1; }
"$lintian" --fail-on error --no-tag-display-limit "$deb"
echo "$(basename "$deb") is complete"
