#!/usr/bin/env bash
# Makes the Windows installer velmora-setup-VERSION.exe with NSIS, in BUILD_DIR
# (build-windows), and prints its path: Velmora built for Windows as scripts/test-windows.sh
# builds it, installed stripped into a staging folder there, and packed by
# packaging/windows/velmora.nsi with the version the build has.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build-windows}"

"$root/scripts/configure-windows.sh" nsis >&2
cmake --build "$build_dir" --target velmora velmora-cli >&2

stage="$build_dir/installer/stage"
rm -rf "$build_dir/installer"
cmake --install "$build_dir" --prefix "$stage" --strip >&2
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")"
version_quad="$version"
while [ "$(tr -cd . <<<"$version_quad" | wc -c)" -lt 3 ]; do version_quad="$version_quad.0"; done

# The installer's own lists of the files: each is installed into its folder and removed by
# name, so that the uninstaller takes nothing it did not put there.
files="$build_dir/installer/files.nsh"
unfiles="$build_dir/installer/unfiles.nsh"
(
  cd "$stage/bin"
  find . -type d | sort | while read -r folder; do
    windows_folder="${folder#.}"
    echo "SetOutPath \"\$INSTDIR${windows_folder//\//\\}\""
    find "$folder" -maxdepth 1 -type f | sort | while read -r file; do
      echo "File \"$stage/bin/${file#./}\""
    done
  done >"$files"
  find . -type f | sort | while read -r file; do
    relative="${file#./}"
    echo "Delete \"\$INSTDIR\\${relative//\//\\}\""
  done >"$unfiles"
  find . -mindepth 1 -type d | sort -r | while read -r folder; do
    relative="${folder#./}"
    echo "RMDir \"\$INSTDIR\\${relative//\//\\}\""
  done >>"$unfiles"
)

installer="$build_dir/velmora-setup-$version.exe"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DVERSION_QUAD="$version_quad" \
  -DFILES="$files" -DUNFILES="$unfiles" -DICON="$build_dir/app/velmora.ico" \
  -DOUTPUT="$installer" "$root/packaging/windows/velmora.nsi" >&2
echo "$installer"
