#!/usr/bin/env bash
# Times velmora-cli.exe's whole job under Wine against the Win32 floor,
# ../shared/bench/winfloor.c, which lists the folder, renames each MP3 file once with
# MoveFileExW without replacing and lists it again. Both rename "_" to "+", as interleaved
# pairs pinned to one CPU (../shared/bench/pairs.sh), each run on a fresh folder of 10000
# names of 40 characters. Both run in one Wine prefix, under one Wine server started first.
#
# Usage: bench/wine_apply.sh [BUILD_DIR]    (the Windows build; default build-windows)
# RUNS sets the number of pairs (default 5; one run of 10000 files takes tens of seconds).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$(cd "${1:-$root/build-windows}" && pwd)"
pairs="$root/../shared/bench/pairs.sh"
cli="$build_dir/app/velmora-cli.exe"
for needed in "$cli" "$pairs"; do
  if [ ! -e "$needed" ]; then
    echo "$0: $needed is missing" >&2
    exit 2
  fi
done

work="$(mktemp -d)"
export WINEPREFIX="$work/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k </dev/null >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
x86_64-w64-mingw32-gcc -O2 -municode -o "$work/winfloor.exe" "$root/../shared/bench/winfloor.c"
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot -i </dev/null >/dev/null 2>&1

echo "== apply under Wine, fixture 10000:40 (goal: ratio <= 1.1)"
"$pairs" -n "${RUNS:-5}" -f 10000:40 -- wine "$cli" --replace _ + --apply . \
  -- wine "$work/winfloor.exe" .
