#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Velmora need, and any
# further packages named as arguments (as the fuzz script names its compiler).
# Skips the install when every package is already present; uses sudo only when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6 libgl-dev
  qt6-qpa-plugins libqt6svg6 adwaita-qt6 libicu-dev libmpg123-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  xvfb xauth x11-utils openbox imagemagick fonts-dejavu-core adwaita-icon-theme
  qt6-translations-l10n desktop-file-utils appstream help2man
  pulseaudio pulseaudio-utils sox libsox-fmt-mp3 lame time libtag1-dev python3-mutagen
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
