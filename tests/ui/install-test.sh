#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that the programs, the help file, the
# desktop entry, the icon, the AppStream metadata and the manual pages are where the
# desktop and man look for them, that the entry and the metadata validate, and that each
# manual page names every option its program's --help lists.
set -euo pipefail

build_dir="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" > /dev/null

fail() {
  echo "$*" >&2
  exit 1
}

id=org.velmora.Velmora
for file in bin/velmora bin/velmora-cli share/velmora/help.HLP \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    share/icons/hicolor/scalable/apps/velmora.svg share/icons/hicolor/256x256/apps/velmora.png \
    share/icons/hicolor/48x48/apps/velmora.png; do
  [ -s "$prefix/$file" ] || fail "missing after install: $file"
done
for program in velmora velmora-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done
[ ! -e "$prefix/bin/help.HLP" ] || fail "the help file is installed into bin"

desktop="$prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop"
grep -qx 'Exec=velmora %f' "$desktop" || fail "the desktop entry does not pass the path on"
grep -qx 'Icon=velmora' "$desktop" || fail "the desktop entry names another icon"
grep -qx 'MimeType=inode/directory;audio/mpeg;' "$desktop" ||
  fail "the desktop entry is not offered for folders and MP3 files"

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" > /dev/null
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata names another desktop entry"
version="$(QT_QPA_PLATFORM=offscreen "$prefix/bin/velmora" --version)"
grep -q "<release version=\"${version##* }\"" "$metainfo" ||
  fail "the metadata has no release for $version"

# A manual page, plain or compressed, with the troff escapes of "-" and of fonts taken out.
manual_text() {
  local page="$prefix/share/man/man1/$1.1"
  if [ -s "$page" ]; then
    sed -e 's/\\-/-/g' -e 's/\\f[[:upper:]]//g' "$page"
  elif [ -s "$page.gz" ]; then
    gzip -dc "$page.gz" | sed -e 's/\\-/-/g' -e 's/\\f[[:upper:]]//g'
  else
    fail "missing after install: share/man/man1/$1.1"
  fi
}

for program in velmora velmora-cli; do
  text="$(manual_text "$program")"
  options="$(QT_QPA_PLATFORM=offscreen "$prefix/bin/$program" --help |
    grep -E '^[[:space:]]+-' | grep -oE -- '--?[[:alpha:]][[:alnum:]-]*' | sort -u)"
  [ -n "$options" ] || fail "$program --help lists no options"
  for option in $options; do
    grep -qE -- "(^|[^[:alnum:]-])$option([^[:alnum:]-]|$)" <<< "$text" ||
      fail "the manual page of $program does not name $option"
  done
done
echo "installed and valid"
