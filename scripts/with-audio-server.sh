#!/usr/bin/env bash
# Runs its arguments (a command) with a private PulseAudio server whose only output is a
# null sink, so that the player's tests play real audio without a sound card. The server
# and its socket live in a private runtime folder; both processes are stopped on exit.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGUMENT...]" >&2
  exit 2
fi

runtime_dir="$(mktemp -d "${TMPDIR:-/tmp}/velmora-audio.XXXXXX")"
chmod 700 "$runtime_dir"
socket="$runtime_dir/pulse.socket"
sink=velmora_null
server_pid=""
keeper_pid=""

stop_server() {
  if [ -n "$keeper_pid" ]; then
    kill "$keeper_pid" 2>/dev/null || true
    wait "$keeper_pid" 2>/dev/null || true
  fi
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime_dir"
}
trap stop_server EXIT

export XDG_RUNTIME_DIR="$runtime_dir"
export PULSE_SERVER="unix:$socket"

pulseaudio --daemonize=no --use-pid-file=no -n --exit-idle-time=-1 --disallow-exit \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$socket" \
  --load="module-null-sink sink_name=$sink" >"$runtime_dir/pulseaudio.log" 2>&1 &
server_pid=$!

for _ in $(seq 100); do
  if pactl info >/dev/null 2>&1; then
    break
  fi
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "$0: the sound server did not start:" >&2
    cat "$runtime_dir/pulseaudio.log" >&2
    exit 1
  fi
  sleep 0.05
done
if ! pactl info >/dev/null 2>&1; then
  echo "$0: the sound server does not answer on $socket" >&2
  exit 1
fi

# A bare null sink stalls each new stream for about two seconds; one silent stream that
# stays connected, and one suspend and resume of the sink, make new streams start at once.
pacat --latency-msec=10 --volume=0 </dev/zero &
keeper_pid=$!
pactl suspend-sink "$sink" 1
pactl suspend-sink "$sink" 0

status=0
"$@" || status=$?
exit "$status"
