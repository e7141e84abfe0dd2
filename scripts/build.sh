#!/usr/bin/env bash
# Installs what the build needs, then configures and builds Velmora into BUILD_DIR.
# Extra CMake arguments can be passed in CMAKE_ARGS.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"

"$root/scripts/install-deps.sh"
# shellcheck disable=SC2086
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DVELMORA_WERROR=ON ${CMAKE_ARGS:-}
cmake --build "$build_dir"
