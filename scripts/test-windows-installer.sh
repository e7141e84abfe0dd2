#!/usr/bin/env bash
# Makes the Windows installer (scripts/package-windows.sh) and tries it under Wine in a fresh
# Wine prefix of its own inside BUILD_DIR (build-windows): a silent install for all users puts
# every file, the Start menu entry and the registry keys in place with the build's version;
# velmora-cli.exe answers from the installed folder; a silent uninstall leaves none of them.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build-windows}"
installer="$("$root/scripts/package-windows.sh")"
stage="$build_dir/installer/stage/bin"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")"

export WINEPREFIX="$build_dir/installer/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
stop_wine() { wineserver -k </dev/null >/dev/null 2>&1 || true; }
trap stop_wine EXIT
mkdir -p "$WINEPREFIX"
wine wineboot -i </dev/null >/dev/null 2>&1

installed="$WINEPREFIX/drive_c/Program Files/Velmora"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Velmora.lnk"
keys=(
  'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora'
  'HKLM\Software\Classes\Directory\shell\Velmora'
  'HKLM\Software\Classes\Applications\velmora.exe'
  'HKLM\Software\Classes\Velmora.mp3'
)
fail() {
  echo "$0: $*" >&2
  exit 1
}
# `wine reg query` succeeds for a key that exists. A key's values are read from its export,
# in UTF-16, as `name=value` lines of the .reg format; a missing key exports nothing.
has_key() { wine reg query "$1" </dev/null >/dev/null 2>&1; }
exported() {
  local file="$WINEPREFIX/drive_c/key.reg"
  rm -f "$file"
  wine reg export "$1" 'C:\key.reg' /y </dev/null >/dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r'
  rm "$file"
}
expect_value() {
  exported "$1" | grep -qxF "$2" || fail "$1 has no $2"
}

# Wine runs the installer as an administrator: it installs for all users. The uninstaller
# runs a copy of itself from the temporary folder: wineserver -w waits until every program of
# the prefix has ended.
wine "$installer" /S </dev/null
wineserver -w

expected="$( (cd "$stage" && find . -type f && echo ./uninstall.exe) | sort)"
actual="$( (cd "$installed" && find . -type f) | sort)"
[ "$actual" = "$expected" ] || fail "installed files differ: $(diff <(echo "$expected") <(echo "$actual"))"
[ -f "$shortcut" ] || fail "no Start menu entry"
for key in "${keys[@]}"; do has_key "$key" || fail "no key $key"; done
expect_value "${keys[0]}" "\"DisplayVersion\"=\"$version\""
expect_value "${keys[1]}" '@="Открыть в Velmora"'
expect_value "${keys[1]}\command" '@="\"C:\\Program Files\\Velmora\\velmora.exe\" \"%1\""'
expect_value 'HKLM\Software\Classes\.mp3\OpenWithProgids' '"Velmora.mp3"=""'
answer="$(wine "C:\\Program Files\\Velmora\\velmora-cli.exe" --version </dev/null)"
[[ "$answer" == *"$version"* ]] || fail "velmora-cli.exe --version answered: $answer"

wine "C:\\Program Files\\Velmora\\uninstall.exe" /S </dev/null
wineserver -w
[ ! -e "$installed" ] || fail "left after uninstalling: $(cd "$installed" && find .)"
[ ! -e "$shortcut" ] || fail "the Start menu entry is left"
for key in "${keys[@]}"; do
  if has_key "$key"; then fail "key left: $key"; fi
done
if exported 'HKLM\Software\Classes\.mp3' | grep -q Velmora; then
  fail "MP3 files still offer Velmora"
fi
echo "The installer $installer installs, runs and uninstalls cleanly under Wine."
