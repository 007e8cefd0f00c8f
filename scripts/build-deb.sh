#!/bin/sh
# Builds the Debian package of debian/ with dpkg-buildpackage in a copy of the sources, so that
# nothing it makes lands among them, and leaves the packages, .buildinfo and .changes in OUT, with
# the source package (.dsc and .tar.xz) beside them.
#   scripts/build-deb.sh OUT [JOBS]
set -eu
out=$1
jobs=${2:-2}
version=$(sed -n '1s/^zuftest (\([^)]*\)).*/\1/p' debian/changelog)
project=$(sed -n 's/^project(zuftest VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
if [ "$version" != "$project" ]; then
  echo "debian/changelog names version '$version', CMakeLists.txt '$project': add an entry" >&2
  exit 1
fi

mkdir -p "$out"
out=$(cd "$out" && pwd)
copy="$out/zuftest-$version"
rm -rf "$copy" "$out"/zuftest_"$version"[._]* "$out"/zuftest-dbgsym_"$version"_*
scripts/copy-sources.sh "$copy"

cd "$copy"
# The source package too, from the clean copy, for lintian to look at what a maintainer uploads.
dpkg-source -b . >/dev/null
dpkg-buildpackage -us -uc -b -j"$jobs"
ls "$out"/zuftest_"$version"_*.deb
