#!/bin/sh
# The install's test from a fresh copy of the sources (scripts/copy-sources.sh) in OUT:
# `make install PREFIX=/usr DESTDIR=...` as the first command there builds the release and
# stages the program, its man page, the user's README, the changelog and the examples; the
# program runs; `cmake --install` of that release build stages the same files; and
# `make uninstall` takes them away again.
#   scripts/check-fresh-install.sh OUT [JOBS]
set -eu
out=$1
jobs=${2:-2}
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
copy="$out/zuftest"
scripts/copy-sources.sh "$copy"
status=0
fail() {
  echo "FAILED: $*"
  status=1
}
files() {
  (cd "$1" && find . -type f | sort)
}

log="$out/make-install.log"
if ! (cd "$copy" && make install PREFIX=/usr DESTDIR="$out/stage" JOBS="$jobs") >"$log" 2>&1; then
  tail -n 40 "$log"
  echo "FAILED: make install, the first command in a fresh copy (log: $log)"
  exit 1
fi

doc="$out/stage/usr/share/doc/zuftest"
for file in bin/zuftest share/man/man1/zuftest.1 share/doc/zuftest/README.md share/doc/zuftest/CHANGELOG.md \
  share/doc/zuftest/examples/biology.ans share/doc/zuftest/examples/biology.txt; do
  [ -f "$out/stage/usr/$file" ] || fail "make install staged no /usr/$file"
done
if [ -f "$doc/README.md" ]; then
  grep -q '^## Options$' "$doc/README.md" || fail "the installed README has no section Options"
  grep -q '^## Set-up$' "$doc/README.md" && fail "the installed README has the developers' Set-up"
fi
version=$(sed -n 's/^project(zuftest VERSION \([^ ]*\) .*/\1/p' "$copy/CMakeLists.txt")
shown=$("$out/stage/usr/bin/zuftest" --version 2>&1) || fail "the staged program's --version failed: $shown"
[ "$shown" = "zuftest $version" ] || fail "the staged program says '$shown', not 'zuftest $version'"

if ! DESTDIR="$out/stage-cmake" cmake --install "$copy/build/release" --prefix /usr >"$out/cmake-install.log" 2>&1; then
  tail -n 20 "$out/cmake-install.log"
  fail "cmake --install of the release build"
else
  files "$out/stage" >"$out/make-install.files"
  files "$out/stage-cmake" >"$out/cmake-install.files"
  diff "$out/make-install.files" "$out/cmake-install.files" ||
    fail "cmake --install staged other files than make install (the lines above)"
fi

if ! (cd "$copy" && make uninstall DESTDIR="$out/stage") >"$out/make-uninstall.log" 2>&1; then
  tail -n 20 "$out/make-uninstall.log"
  fail "make uninstall"
elif [ -n "$(files "$out/stage")" ]; then
  fail "make uninstall left $(files "$out/stage")"
fi
[ "$status" = 0 ] && echo "make install and cmake --install work from a fresh copy of the sources"
exit "$status"
