#!/usr/bin/env bash
# Installs what the Windows build and its tests need, with any further packages named as
# arguments, has the Qt kit built when it is missing (scripts/build-qt-windows.sh), and
# configures the Windows build in BUILD_DIR (build-windows) with the windows preset and that
# kit; BUILD_TYPE overrides the preset's build type. A build folder configured with another
# kit is configured afresh: CMake would otherwise keep the libraries it found in that one.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build-windows}"

# rsvg-convert draws the icons; Wine's audio converts formats with GStreamer's base plugins.
"$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix wine64 wine googletest \
  librsvg2-bin gstreamer1.0-plugins-base "$@"
kit="$("$root/scripts/build-qt-windows.sh")"
fresh=()
configured_kit="$(sed -n 's/^VELMORA_QT_KIT:[A-Z]*=//p' "$build_dir/CMakeCache.txt" 2>/dev/null || true)"
if [ "$configured_kit" != "$kit" ]; then
  fresh=(--fresh)
fi
cmake -S "$root" --preset windows -B "$build_dir" "${fresh[@]}" -DVELMORA_QT_KIT="$kit" \
  ${BUILD_TYPE:+-DCMAKE_BUILD_TYPE="$BUILD_TYPE"}
