#!/bin/bash
# Builds the Debian packages soranagi and soranagi-cli into OUT (default build/packages), from a
# copy of the working tree as git sees it (tracked and new files, not ignored ones), without the
# tests, and checks them with lintian: any error or warning fails. Installs nothing.
#   build-packages.sh [OUT] [JOBS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build/packages}")
jobs=${2:-$(nproc)}
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
src=$out/source/soranagi-$version

rm -rf "$out/source"
rm -f "$out"/soranagi*_*.{deb,ddeb,changes,buildinfo,dsc,tar.xz}
mkdir -p "$src"
cd "$root"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  tar --null -T - -cf - | tar -C "$src" -xf -

# The two packages alone, without the automatic debug symbol packages, so that OUT/*.deb is what
# a user installs.
(cd "$src" && DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }noautodbgsym" \
  dpkg-buildpackage --build=full --no-sign -j"$jobs")
mv "$out/source"/soranagi*_* "$out"/
rm -rf "$out/source"

changes=$out/soranagi_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes
lintian --info --display-info --fail-on error,warning "$changes"
ls -l "$out"/*.deb
# One line for make's stage (on descriptor 3 when it is open), else on standard output.
result="$(cd "$out" && echo *.deb | sed 's/ /, /g'); lintian: no errors or warnings"
{ echo "$result" >&3; } 2>/dev/null || echo "build-packages.sh: $result"
