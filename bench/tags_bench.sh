#!/usr/bin/env bash
# Times the engine's tag reader (bench/tag_reader) against the floor of reading ID3 tags,
# ../shared/bench/tagfloor.c in its lean mode "b", on a folder of 10000 tagged MP3 files that
# ../shared/bench/mktagged.py makes (a third with a 100 KiB cover, 5 % with a 2 MiB one):
#   1. one thread, warm cache: interleaved pairs pinned to one CPU (../shared/bench/pairs.sh);
#   2. the bytes each reads (rchar of /proc/PID/io);
#   3. four threads of the reader from a cold cache against the floor's one thread from a cold
#      cache, as interleaved pairs; dropping the page cache needs root, else this is skipped.
#
# Usage: bench/tags_bench.sh [BUILD_DIR]    (a Release build; default build-release)
# RUNS sets the number of pairs (default 21 warm, 7 cold); the folder is made under TMPDIR,
# on a disk rather than in memory, so that a cold cache means reading from the disk.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$(cd "${1:-$root/build-release}" && pwd)"
shared="$root/../shared/bench"
reader="$build_dir/bench/tag_reader"
for needed in "$reader" "$shared/pairs.sh" "$shared/tagfloor.c" "$shared/mktagged.py"; do
  if [ ! -e "$needed" ]; then
    echo "$0: $needed is missing" >&2
    exit 2
  fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/velmora-tags.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cc -O2 -pthread -o "$work/tagfloor" "$shared/tagfloor.c"
sox -n -r 44100 -c 2 -b 16 "$work/silence.wav" trim 0 1
lame --quiet --cbr -b 128 "$work/silence.wav" "$work/base.mp3"
# Debian's python3, which has python3-mutagen.
/usr/bin/python3 "$shared/mktagged.py" "$work/files" 10000 "$work/base.mp3"
sync

echo "== one thread, warm cache (goal: ratio <= 1.5)"
"$shared/pairs.sh" -n "${RUNS:-21}" -- "$reader" "$work/files" 1 -- "$work/tagfloor" b "$work/files"

# The bytes a command read, from its /proc/PID/io while it is a zombie not yet reaped.
rchar() {
  /usr/bin/python3 - "$@" <<'PYTHON'
import os, subprocess, sys
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.waitid(os.P_PID, child.pid, os.WEXITED | os.WNOWAIT)
with open(f"/proc/{child.pid}/io") as io:
    print(next(line.split()[1] for line in io if line.startswith("rchar:")))
child.wait()
PYTHON
}
echo "== bytes read (goal: ratio <= 1.2)"
reader_bytes=$(rchar "$reader" "$work/files" 1)
floor_bytes=$(rchar "$work/tagfloor" b "$work/files")
awk -v a="$reader_bytes" -v b="$floor_bytes" \
  'BEGIN { printf "reader %d bytes, floor %d bytes, ratio %.3f\n", a, b, a / b }'

echo "== reader on 4 threads against the floor on 1, cold cache (goal: ratio <= 0.6)"
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: dropping the page cache needs root"
  exit 0
fi
cold() {  # cold COMMAND... : prints the wall time in ns of one run from a cold cache
  sync
  echo 3 >/proc/sys/vm/drop_caches
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1
  t1=$(date +%s%N)
  echo $((t1 - t0))
}
ratios=() as=() bs=()
for ((i = 0; i < ${RUNS:-7}; i++)); do
  ta=$(cold "$reader" "$work/files" 4)
  tb=$(cold "$work/tagfloor" b "$work/files")
  as+=("$ta") bs+=("$tb")
  ratios+=("$(awk -v x="$ta" -v y="$tb" 'BEGIN { printf "%.4f", x / y }')")
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf 'reader median %.2f ms, floor median %.2f ms, %d pairs\n' \
  "$(awk -v v="$(median "${as[@]}")" 'BEGIN { print v / 1e6 }')" \
  "$(awk -v v="$(median "${bs[@]}")" 'BEGIN { print v / 1e6 }')" "${#ratios[@]}"
echo "ratio: median $(median "${ratios[@]}") (min $(printf '%s\n' "${ratios[@]}" | sort -g | head -1), max $(printf '%s\n' "${ratios[@]}" | sort -g | tail -1))"
