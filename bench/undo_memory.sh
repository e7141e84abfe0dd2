#!/usr/bin/env bash
# The peak resident memory of velmora-cli --undo over a journal of 500,000 renames whose
# files are all gone, so that every line fails and is told (goal: at most 64 MiB), and over
# a journal of 2 GiB of such lines with BIG=1 (memory bounded whatever the size; it takes
# minutes). The journals are made on disk in a temporary folder.
#
# Usage: bench/undo_memory.sh [BUILD_DIR]    (a Release build; default build-release)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$(cd "${1:-$root/build-release}" && pwd)"
cli="$build_dir/app/velmora-cli"
if [ ! -x "$cli" ]; then
  echo "$0: $cli is missing" >&2
  exit 2
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/album"

# A journal of LINES rename lines of names of 40 characters, closed.
journal() {  # journal FILE LINES
  {
    printf 'velmora journal 1\nfolder\t%s/\n' "$work/album"
    awk -v n="$2" 'BEGIN { for (k = 0; k < n; ++k)
      printf "old_%036d.mp3\tnew_%036d.mp3\t1:%d\n", k, k, k + 1 }'
    printf 'end\n'
  } >"$1"
}

peak() {  # peak JOURNAL RUNS: the median of the runs, in MiB
  for _ in $(seq "$2"); do
    /usr/bin/time -f %M "$cli" --undo "$1" 2>&1 >/dev/null | tail -1
  done | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1024 }'
}

journal "$work/lines" 500000
echo "== --undo of 500,000 failing lines ($(du -h "$work/lines" | cut -f1)): peak $(peak "$work/lines" 3) MiB (goal <= 64)"
if [ "${BIG:-0}" = 1 ]; then
  journal "$work/big" 20000000
  echo "== --undo of $(du -h "$work/big" | cut -f1) of failing lines: peak $(peak "$work/big" 1) MiB"
fi
