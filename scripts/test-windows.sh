#!/usr/bin/env bash
# Cross-builds Velmora (the window program velmora.exe with the DLLs it needs beside it,
# velmora-cli.exe) and its tests for 64-bit Windows with MinGW-w64 into build-windows/
# (BUILD_DIR), with the Qt kit that scripts/build-qt-windows.sh builds once, and runs the tests
# under Wine, headless, in a Wine prefix of their own inside the build folder, the player's
# against a private sound server.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build-windows}"

"$root/scripts/configure-windows.sh"
cmake --build "$build_dir"

# One Wine server for the whole run, started before the prefix is made: without it every
# test pays for a server of its own. The prefix's first boot starts Wine's background
# services, which would otherwise hold the first test's output open.
export WINEPREFIX="$build_dir/wine-prefix"
export WINEDEBUG=-all
# No .NET or HTML engine, which the first boot would look for and offer to install.
export WINEDLLOVERRIDES="mscoree,mshtml="
stop_wine() { wineserver -k </dev/null >/dev/null 2>&1 || true; }
# A server left by an interrupted run of this prefix would refuse the new one; the server
# needs the prefix's folder to exist.
stop_wine
trap stop_wine EXIT
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot -i </dev/null >/dev/null 2>&1

# Now and then, with many processes starting at once, Wine fails to start one: a test ends in a
# hundredth of a second and prints nothing, or a command-line test reports that it cannot
# start velmora-cli.exe (measured: 4 in 24 runs of about 530 tests each, each time another
# test). So a failing test is run up to three times. The tests built for Windows hold no race,
# and the player's, which check positions against the clock, run alone, as on Linux: one that
# fails for a reason of its own fails on every try. The Linux runs take no second try. The
# slowest test takes about 40 s under Wine.
cd "$build_dir"
"$root/scripts/with-audio-server.sh" \
  ctest --output-on-failure -j "$(nproc)" --timeout 300 --repeat until-pass:3
