#!/usr/bin/env bash
# Times the whole job of velmora-cli (scan, preview, apply, scan again, the listing to
# /dev/null) against the floor, ../shared/bench/floor.c, which only reads the folder,
# renames each MP3 file once without replacing and reads the folder again. Both rename "_"
# to "+". The two run as interleaved pairs pinned to one CPU (../shared/bench/pairs.sh),
# each run on a fresh tmpfs folder of names of 40 characters with four "_": 10000 files,
# 1000 files, and 10000 files with Cyrillic names. Last the whole job with --journal (its
# file inside the fresh folder, not an MP3) against the same job without.
#
# Usage: bench/whole_job.sh [BUILD_DIR]    (a Release build; default build-release)
# RUNS sets the number of pairs (default 21).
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

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
gcc -O2 -o "$work/floor" "$root/../shared/bench/floor.c"

run() {  # run FIXTURE GOAL
  echo "== whole job, fixture $1 (goal: ratio <= $2)"
  "$pairs" -n "${RUNS:-21}" -f "$1" -- "$cli" --replace _ + --apply . -- "$work/floor" op renameat2 .
}
run 10000:40 1.04
run 1000:40 1.08
run 10000:40:cyr 1.04
echo "== whole job with --journal against without, fixture 10000:40 (goal: ratio <= 1.05)"
"$pairs" -n "${RUNS:-21}" -f 10000:40 -- "$cli" --replace _ + --apply --journal journal . \
  -- "$cli" --replace _ + --apply .
