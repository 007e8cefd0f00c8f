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
mkdir -p "$copy"
# The files git knows of, committed or not; without git, the tree less its build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    tar -cf - --null --files-from=- --ignore-failed-read 2>/dev/null | tar -xf - -C "$copy"
else
  tar -cf - --exclude=./build --exclude='./build-*' --exclude=./run --exclude=./.git . | tar -xf - -C "$copy"
fi

cd "$copy"
# The source package too, from the clean copy, for lintian to look at what a maintainer uploads.
dpkg-source -b . >/dev/null
dpkg-buildpackage -us -uc -b -j"$jobs"
ls "$out"/zuftest_"$version"_*.deb
