#!/usr/bin/env bash
# Checks that every place that states Velmora's version states the project's version (set
# once, in CMakeLists.txt): the --version of each program given, and each file that
# versioned-files.txt beside this script lists, read by that file's pattern.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 VERSION SOURCE_DIR [PROGRAM...]" >&2
  exit 2
fi
version="$1"
source_dir="$2"
shift 2

failed=0
disagree() {
  if [ -n "$2" ]; then
    echo "$1 states version \"$2\", the project's is \"$version\"" >&2
  else
    echo "$1 states no version, the project's is \"$version\"" >&2
  fi
  failed=1
}

for program in "$@"; do
  answer="$("$program" --version)"
  [ "${answer##* }" = "$version" ] || disagree "$(basename "$program") --version" "$answer"
done

while IFS=$'\t' read -r file pattern; do
  case "$file" in '' | '#'*) continue ;; esac
  if [ ! -f "$source_dir/$file" ]; then
    echo "$file, listed in versioned-files.txt, does not exist" >&2
    failed=1
    continue
  fi
  stated="$(PATTERN="$pattern" perl -ne 'if (/$ENV{PATTERN}/) { print $1; exit }' \
    "$source_dir/$file")"
  [ "$stated" = "$version" ] || disagree "$file" "$stated"
done <"$(dirname "${BASH_SOURCE[0]}")/versioned-files.txt"

exit "$failed"
