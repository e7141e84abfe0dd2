#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that the window program, its help file
# in its data folder, its desktop entry and its icon are where the desktop looks for them.
set -euo pipefail

build_dir="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" > /dev/null

for file in bin/velmora share/velmora/help.HLP share/applications/velmora.desktop \
    share/icons/hicolor/scalable/apps/velmora.svg share/icons/hicolor/256x256/apps/velmora.png \
    share/icons/hicolor/48x48/apps/velmora.png; do
  if [ ! -s "$prefix/$file" ]; then
    echo "missing after install: $file" >&2
    exit 1
  fi
done
[ -x "$prefix/bin/velmora" ] || { echo "bin/velmora is not executable" >&2; exit 1; }
[ ! -e "$prefix/bin/help.HLP" ] || { echo "the help file is installed into bin" >&2; exit 1; }

desktop="$prefix/share/applications/velmora.desktop"
desktop-file-validate "$desktop"
grep -qx 'Exec=velmora' "$desktop"
grep -qx 'Icon=velmora' "$desktop"
echo "installed and valid"
