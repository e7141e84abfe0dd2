#!/usr/bin/env bash
# Builds Velmora and starts its main window. Arguments are passed to the program.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"

"$root/scripts/build.sh"
exec "$build_dir/app/velmora" "$@"
