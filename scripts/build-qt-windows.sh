#!/usr/bin/env bash
# Cross-builds, for 64-bit Windows with MinGW-w64, the parts of Qt that the window program uses
# (qtbase's Core, Gui, Widgets, Network and Test, and qtmultimedia for QAudioSink) and
# libmpg123, from Debian's source packages of the versions the build machine has, into a kit
# folder. Prints the kit's folder. Does nothing but print it when the kit is already built:
# the folder's name carries the versions and a digest of this script, the toolchain and the
# patches, so that a change to any of them builds a new kit.
#
# The kit goes to VELMORA_QT_KIT_ROOT (default ~/.cache/velmora). Building it took about
# 3,300 CPU-seconds (6 minutes with 15 cores, about 30 with 2) and 1.5 GB of disk while it
# builds; the kit itself is 91 MB.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
patches="$root/scripts/patches"

# The host's Qt tools (moc, rcc, uic) run during the cross build and must be of Qt's own
# version; dpkg-dev unpacks the source packages.
"$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix wine64 dpkg-dev xz-utils bzip2 make \
  patch

version_of() { dpkg-query -W -f='${Version}' "$1"; }
qt_version="$(version_of qt6-base-dev-tools)"
multimedia_version="$(version_of qt6-multimedia-dev)"
mpg123_version="$(version_of libmpg123-dev)"
digest="$(cat "${BASH_SOURCE[0]}" "$toolchain" "$patches"/* | sha256sum | cut -c1-12)"
kit_root="${VELMORA_QT_KIT_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora}"
kit="$kit_root/qt-${qt_version%%+*}-mingw-$digest"

if [ -f "$kit/.complete" ]; then
  echo "$kit"
  exit 0
fi

work="$kit.work"
rm -rf "$work" "$kit"
mkdir -p "$work"
jobs="$(nproc)"

# The machine's own suite of Debian's archive, for source packages, in a list of its own that
# goes again when the script ends.
source_list=/etc/apt/sources.list.d/velmora-qt-sources.sources
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
remove_source_list() { "${as_root[@]}" rm -f "$source_list"; }
trap remove_source_list EXIT
. /etc/os-release
"${as_root[@]}" tee "$source_list" >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $VERSION_CODENAME $VERSION_CODENAME-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
"${as_root[@]}" apt-get update -q -o Dir::Etc::sourcelist="$source_list" \
  -o Dir::Etc::sourceparts=- -o APT::Get::List-Cleanup=0 >&2

# mpg123's upstream signature is not in the archive, so apt stops after fetching; the
# package's own checksums are still checked against its signed source index.
cd "$work"
apt-get source -q --download-only "qt6-base=$qt_version" "qt6-multimedia=$multimedia_version" \
  "mpg123=$mpg123_version" >&2 || true
for dsc in qt6-base_*.dsc qt6-multimedia_*.dsc mpg123_*.dsc; do
  dpkg-source --no-check -x "$dsc" >&2
done
rm -f ./*.tar.* ./*.dsc

cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$kit" -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DVELMORA_QT_KIT="$kit")

# qtbase with only what the program uses. Direct2D stays: the DirectWrite font database needs
# it; so does Network, which Multimedia needs. The third-party libraries are the bundled ones,
# as the MinGW tree has none of them.
cmake -S qt6-base-*/ -B build-qtbase "${cross[@]}" -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
  -DFEATURE_tabletevent=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF \
  -DFEATURE_ssl=OFF -DFEATURE_openssl=OFF -DFEATURE_schannel=OFF -DFEATURE_system_zlib=OFF \
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_harfbuzz=OFF >&2
cmake --build build-qtbase --parallel "$jobs" >&2
cmake --install build-qtbase >&2

patch -d qt6-multimedia-*/ -p1 <"$patches/qtmultimedia-mingw.patch" >&2
cmake -S qt6-multimedia-*/ -B build-qtmultimedia "${cross[@]}" -DFEATURE_ffmpeg=OFF \
  -DFEATURE_gstreamer=OFF -DFEATURE_spatialaudio=OFF >&2
cmake --build build-qtmultimedia --parallel "$jobs" >&2
cmake --install build-qtmultimedia >&2

mkdir build-mpg123
(cd build-mpg123 && ../mpg123-*/configure --host=x86_64-w64-mingw32 --prefix="$kit" \
  --enable-shared --disable-static CC=x86_64-w64-mingw32-gcc-posix >&2 &&
  make -j "$jobs" >&2 && make install >&2)

# Qt's own texts in Russian, which do not depend on the system: Debian's files of the same
# version.
mkdir -p "$kit/translations"
cp /usr/share/qt6/translations/qtbase_ru.qm "$kit/translations/"

rm -rf "$work"
touch "$kit/.complete"
echo "$kit"
