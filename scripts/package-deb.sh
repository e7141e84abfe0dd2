#!/usr/bin/env bash
# Builds the Debian package of Velmora from a copy of the source tree in build-deb/
# (BUILD_DIR), running its tests on the way, and checks the package with lintian, failing
# on any error or warning. The package, its debug symbols' package, the .changes and the
# .buildinfo end up in build-deb/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out_dir="${BUILD_DIR:-$root/build-deb}"

"$root/scripts/install-deps.sh" dpkg-dev debhelper lintian

# dpkg-buildpackage builds in the source folder and writes its results beside it: a copy
# of the source files (all that .gitignore does not leave out) keeps both out of the tree.
work="$out_dir/work"
rm -rf "$work"
mkdir -p "$work/velmora"
git -C "$root" ls-files -z --cached --others --exclude-standard |
  (cd "$root" && xargs -0 cp --parents -P -t "$work/velmora")

(cd "$work/velmora" && dpkg-buildpackage -b -us -uc -J"$(nproc)")

version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
arch="$(dpkg --print-architecture)"
changes="$out_dir/velmora_${version}_$arch.changes"
rm -f "$out_dir"/velmora[_-]*
mv "$work"/velmora[_-]* "$out_dir/"
rm -rf "$work"

lintian --fail-on error,warning "$changes"
echo "built and checked: $out_dir/velmora_${version}_$arch.deb"
