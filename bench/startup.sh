#!/usr/bin/env bash
# Times the start-up of the main window against a minimal Qt Widgets program showing an
# empty main window, both ending at their first paint. Runs on the X display in DISPLAY,
# else on a private Xvfb. Usage: bench/startup.sh [BUILD_DIR]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$root/build}"
velmora="$build_dir/bench/velmora_first_show"
minimal="$build_dir/bench/minimal_window"

run() {
  json="$(mktemp)"
  trap 'rm -f "$json"' EXIT
  hyperfine -N --warmup 5 --runs "${RUNS:-40}" --export-json "$json" \
    -n velmora "$velmora" -n minimal "$minimal"
  python3 - "$json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
velmora, minimal = results["velmora"]["median"], results["minimal"]["median"]
ratio = velmora / minimal
print(f"start-up to the first shown window (medians): velmora {velmora*1000:.1f} ms, "
      f"minimal {minimal*1000:.1f} ms, ratio {ratio:.2f} (required <= 2.00): "
      + ("ok" if ratio <= 2.0 else "TOO SLOW"))
PY
}

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build_dir"
fi
run
