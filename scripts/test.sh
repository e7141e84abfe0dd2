#!/usr/bin/env bash
# Builds Velmora and runs every test: the player's tests against a private sound server,
# the window's tests headless. Set SANITIZE=1 for a build with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${SANITIZE:-0}" = 1 ]; then
  export BUILD_DIR="${BUILD_DIR:-$root/build-sanitize}"
  export PRESET=sanitize
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fi
build_dir="${BUILD_DIR:-$root/build}"

"$root/scripts/build.sh"
cd "$build_dir"
"$root/scripts/with-audio-server.sh" ctest --output-on-failure -j "$(nproc)" --timeout 600
