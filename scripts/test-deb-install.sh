#!/usr/bin/env bash
# Installs the package that scripts/package-deb.sh left in build-deb/ (BUILD_DIR) into a
# fresh minimal Debian 12 root, with apt and Debian's archive alone, and checks it there:
# both programs answer --version and --help without a display, velmora-cli renames a folder
# of MP3 files, the window starts offscreen with its icons, and purging the package leaves
# none of its files. The root that debootstrap made and the packages apt downloaded are kept
# in build-deb/chroot-cache/, so that a second run downloads only the package lists.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out_dir="${BUILD_DIR:-$root/build-deb}"
mirror=http://deb.debian.org/debian

"$root/scripts/install-deps.sh" debootstrap

fail() {
  echo "$*" >&2
  exit 1
}

debs=("$out_dir"/velmora_*_"$(dpkg --print-architecture)".deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] ||
  fail "expected one package in $out_dir: run scripts/package-deb.sh first"
deb="${debs[0]}"
version="$(dpkg-deb -f "$deb" Version)"

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

cache="$out_dir/chroot-cache"
pristine="$cache/bookworm-minbase.tar"
archives="$cache/archives"
mkdir -p "$archives/partial"
if [ ! -s "$pristine" ]; then
  fresh="$(mktemp -d "$cache/debootstrap.XXXXXX")"
  "${as_root[@]}" debootstrap --variant=minbase bookworm "$fresh" "$mirror"
  "${as_root[@]}" tar -C "$fresh" -cf "$pristine.part" .
  "${as_root[@]}" rm -rf "$fresh"
  mv "$pristine.part" "$pristine"
fi

target="$(mktemp -d "$out_dir/chroot.XXXXXX")"
cleanup() {
  "${as_root[@]}" umount "$target/var/cache/apt/archives" 2>/dev/null || true
  "${as_root[@]}" umount "$target/proc" 2>/dev/null || true
  "${as_root[@]}" rm -rf --one-file-system "$target"
}
trap cleanup EXIT

"${as_root[@]}" tar -C "$target" -xf "$pristine"
# apt downloads as the user _apt, who must reach the lists and the archives.
"${as_root[@]}" chmod 755 "$target"
"${as_root[@]}" cp /etc/resolv.conf "$target/etc/resolv.conf"
"${as_root[@]}" tee "$target/etc/apt/sources.list" >/dev/null <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
# The root is thrown away after the run: dpkg need not sync each file it writes.
echo force-unsafe-io | "${as_root[@]}" tee "$target/etc/dpkg/dpkg.cfg.d/unsafe-io" >/dev/null
# No service starts inside the root.
printf '#!/bin/sh\nexit 101\n' | "${as_root[@]}" tee "$target/usr/sbin/policy-rc.d" >/dev/null
"${as_root[@]}" chmod 755 "$target/usr/sbin/policy-rc.d"
"${as_root[@]}" mount -t proc proc "$target/proc"
"${as_root[@]}" mount --bind "$archives" "$target/var/cache/apt/archives"
"${as_root[@]}" cp "$deb" "$target/tmp/"

in_root() {
  "${as_root[@]}" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive chroot "$target" "$@"
}
# The root has no /dev/pts, where dpkg would take a terminal for its log.
apt=(apt-get -q -y -o Dpkg::Use-Pty=0)

in_root chown _apt:root /var/cache/apt/archives/partial
in_root "${apt[@]}" update
in_root "${apt[@]}" install "/tmp/$(basename "$deb")"

[ "$(in_root velmora --version)" = "Velmora $version" ] ||
  fail "velmora --version does not print Velmora $version"
[ "$(in_root velmora-cli --version)" = "velmora-cli $version" ] ||
  fail "velmora-cli --version does not print velmora-cli $version"
grep -q -- '--version' <<<"$(in_root velmora --help)" || fail "velmora --help lists no --version"
grep -q -- '--apply' <<<"$(in_root velmora-cli --help)" || fail "velmora-cli --help lists no --apply"

in_root mkdir /tmp/album
in_root touch /tmp/album/01_first_song.mp3 /tmp/album/02_second_song.MP3 /tmp/album/notes_1.txt
in_root velmora-cli --replace _ " " --case title --ext mp3 --apply /tmp/album
expected="$(printf '%s\n' "01 First Song.mp3" "02 Second Song.mp3" notes_1.txt)"
[ "$(in_root ls /tmp/album)" = "$expected" ] ||
  fail "velmora-cli --apply renamed the folder to: $(in_root ls /tmp/album)"

# The window opens the folder and runs until it is stopped. Its icons are SVG files, which
# only Qt's SVG icon engine draws, a plugin that no library the program links names.
status=0
in_root env QT_QPA_PLATFORM=offscreen QT_DEBUG_PLUGINS=1 timeout 5 velmora /tmp/album \
  >"$target/tmp/window.log" 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
  cat "$target/tmp/window.log" >&2
  fail "the window ended by itself, with status $status"
fi
grep -q 'iconengines/libqsvgicon.so" loaded library' "$target/tmp/window.log" ||
  fail "the window did not load Qt's SVG icon engine"

in_root dpkg -L velmora >"$target/tmp/velmora.list"
in_root "${apt[@]}" purge velmora
while IFS= read -r path; do
  [ "$path" != /. ] || continue
  if [ -d "$target$path" ]; then
    # dpkg keeps a folder that another package also holds.
    in_root dpkg-query -S "$path" >/dev/null 2>&1 || fail "left after purge: $path/"
  elif [ -e "$target$path" ] || [ -L "$target$path" ]; then
    fail "left after purge: $path"
  fi
done <"$target/tmp/velmora.list"
echo "velmora $version installed, ran, renamed and purged cleanly in Debian 12"
