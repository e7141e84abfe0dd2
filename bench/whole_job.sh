#!/usr/bin/env bash
# Times the whole job of velmora-cli (scan, preview, apply, scan again) on 10000 MP3 files
# in a tmpfs folder against floor_rename, which only reads the folder, renames each file
# once and reads the folder again. Both rename "_" to "+"; every run gets a fresh fixture.
#
# Usage: bench/whole_job.sh BUILD_DIR [HYPERFINE_OPTION]...
# BUILD_DIR must hold a Release build of velmora-cli and floor_rename; nothing is built here.
# Extra options go to hyperfine (for instance --export-json FILE).
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "Usage: $0 BUILD_DIR [HYPERFINE_OPTION]..." >&2
  exit 2
fi
build_dir="$(cd "$1" && pwd)"
shift
cli="$build_dir/app/velmora-cli"
floor="$build_dir/bench/floor_rename"
for program in "$cli" "$floor"; do
  if [ ! -x "$program" ]; then
    echo "$0: $program is missing; build it first (Release)" >&2
    exit 2
  fi
done

file_count="${FILE_COUNT:-10000}"
work="$(mktemp -d /dev/shm/velmora-whole-job-XXXXXX)"
trap 'rm -rf "$work"' EXIT
fixture="$work/fixture"

# Recreates the fixture: empty files named like "track_00001_live.mp3".
cat >"$work/make-fixture.sh" <<SCRIPT
#!/usr/bin/env bash
set -euo pipefail
rm -rf "$fixture"
mkdir "$fixture"
cd "$fixture"
seq -f 'track_%05g_live.mp3' 1 "$file_count" | xargs touch
SCRIPT
chmod +x "$work/make-fixture.sh"

hyperfine --shell=none --warmup "${WARMUP:-5}" --runs "${RUNS:-40}" \
  --prepare "$work/make-fixture.sh" --export-json "$work/results.json" \
  --command-name "velmora-cli --replace _ + --apply" "$cli --replace _ + --apply $fixture" \
  --command-name "floor_rename" "$floor $fixture" \
  "$@"

# The medians, in the order of the commands above, and their ratio.
awk -F'[:,]' '/"median"/ { median[n++] = $2 }
  END {
    printf "median velmora-cli %.2f ms, floor_rename %.2f ms, ratio %.3f\n",
      median[0] * 1000, median[1] * 1000, median[0] / median[1]
  }' "$work/results.json"
