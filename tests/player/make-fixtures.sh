#!/usr/bin/env bash
# Makes the player tests' audio files in the folder DIR:
#   cbr.mp3          6 s tone, 44.1 kHz stereo, CBR 128 kbit/s with its Info tag
#   vbr-no-xing.mp3  2 s silence then 4 s noise, VBR without a Xing header, so that the
#                    bit rate of its first frame says nothing about its length
#   short.mp3        1.5 s tone, 22.05 kHz mono
#   truncated.mp3    the first 50000 bytes of cbr.mp3, cut inside a frame
#   not-mp3.mp3      text
#   empty.mp3        no bytes
# With --large it also makes large.mp3: about 10 MB and 11 minutes of CBR audio.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 DIR [--large]" >&2
  exit 2
fi
dir="$1"
mkdir -p "$dir"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

sox -n -r 44100 -c 2 -b 16 "$work/tone.wav" synth 6 sine 440 vol 0.5
lame --quiet --cbr -b 128 "$work/tone.wav" "$dir/cbr.mp3"

sox -n -r 44100 -c 2 -b 16 "$work/silence.wav" trim 0 2
sox -n -r 44100 -c 2 -b 16 "$work/noise.wav" synth 4 whitenoise vol 0.5
sox "$work/silence.wav" "$work/noise.wav" "$work/mixed.wav"
lame --quiet -V 2 -t "$work/mixed.wav" "$dir/vbr-no-xing.mp3"

sox -n -r 22050 -c 1 -b 16 "$work/short.wav" synth 1.5 sine 660 vol 0.5
lame --quiet -b 64 "$work/short.wav" "$dir/short.mp3"

head -c 50000 "$dir/cbr.mp3" >"$dir/truncated.mp3"
printf 'This is a text file, not an MP3 file.\n' >"$dir/not-mp3.mp3"
: >"$dir/empty.mp3"

if [ "${2:-}" = --large ]; then
  # MP3 frames may simply follow each other: 66 copies of 10 s without tags make 11 min.
  sox -n -r 44100 -c 2 -b 16 "$work/ten.wav" synth 10 sine 440 vol 0.5
  lame --quiet --cbr -b 128 -t "$work/ten.wav" "$work/ten.mp3"
  : >"$dir/large.mp3"
  for _ in $(seq 66); do
    cat "$work/ten.mp3" >>"$dir/large.mp3"
  done
fi
