#!/usr/bin/env bash
# Installs what the build needs, then configures Velmora with the CMake preset PRESET
# (default; see CMakePresets.json) and builds it into BUILD_DIR (build). BUILD_TYPE overrides
# the preset's build type; extra CMake arguments can be passed in CMAKE_ARGS.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"

"$root/scripts/install-deps.sh"
# shellcheck disable=SC2086
cmake -S "$root" --preset "${PRESET:-default}" -B "$build_dir" \
  ${BUILD_TYPE:+-DCMAKE_BUILD_TYPE="$BUILD_TYPE"} ${CMAKE_ARGS:-}
cmake --build "$build_dir"
