#!/usr/bin/env bash
# The preview of the worst replace rule ("_" by "__": every one of the 1001 passes finds an
# underscore) over 10000 names of 40 characters, as whole processes:
#   - velmora-cli --replace _ __ (preview only, the listing to /dev/null) against
#     bench/literal_replace.c, the rule read literally, as interleaved pairs pinned to one
#     CPU (../shared/bench/pairs.sh); the first figure is velmora-cli's whole run, a first
#     preview in a fresh process;
#   - the peak resident memory of velmora-cli over that run.
#
# Usage: bench/preview.sh [BUILD_DIR]    (a Release build; default build-release)
# RUNS sets the number of pairs (default 15).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$(cd "${1:-$root/build-release}" && pwd)"
pairs="$root/../shared/bench/pairs.sh"
cli="$build_dir/app/velmora-cli"
for needed in "$cli" "$pairs"; do
  if [ ! -x "$needed" ]; then
    echo "$0: $needed is missing" >&2
    exit 2
  fi
done

work="$(mktemp -d /dev/shm/velmora-preview-XXXXXX)"
trap 'rm -rf "$work"' EXIT
gcc -O2 -o "$work/literal_replace" "$root/bench/literal_replace.c"
gcc -O2 -o "$work/mkfixlen" "$root/../shared/bench/mkfixlen.c"
"$work/mkfixlen" "$work/names" 10000 40
cd "$work/names"

echo "== worst-rule preview of 10000 names, whole process, against the rule read literally (goal: ratio <= 0.08)"
"$pairs" -n "${RUNS:-15}" -- "$cli" --replace _ __ . -- "$work/literal_replace" _ __ .

peaks=()
for _ in 1 2 3 4 5; do
  peaks+=("$(/usr/bin/time -f %M "$cli" --replace _ __ . 2>&1 >/dev/null | tail -1)")
done
printf '%s\n' "${peaks[@]}" | sort -n | awk '{ v[NR] = $1 } END {
  printf "== peak resident memory of velmora-cli over that preview: median %.1f MiB (min %.1f, max %.1f; goal <= 25)\n",
    v[3] / 1024, v[1] / 1024, v[5] / 1024 }'
