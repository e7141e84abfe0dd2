#!/usr/bin/env bash
# Times the start-up of the main window against a minimal Qt Widgets program showing an
# empty main window, both ending at their first paint, as interleaved pairs pinned to one
# CPU (../shared/bench/pairs.sh). Runs on the X display in DISPLAY, else on a private Xvfb.
# Usage: bench/startup.sh [BUILD_DIR]    (a Release build; default build-release)
# RUNS sets the number of pairs (default 21).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$(cd "${1:-$root/build-release}" && pwd)"
pairs="$root/../shared/bench/pairs.sh"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build_dir"
fi
echo "== start-up to the first painted main window against a minimal Qt window (goal: ratio <= 1.5)"
"$pairs" -n "${RUNS:-21}" -- "$build_dir/bench/velmora_first_show" -- "$build_dir/bench/minimal_window"
