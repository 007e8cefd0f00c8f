#!/bin/sh
# The Debian package's test: builds it from debian/ into OUT, then checks it as a maintainer
# would before an upload. lintian --pedantic has nothing to say of the binary and the source
# package (overrides excepted), the program carries the distribution's hardening (stack
# protector, fortify, relro, bind-now) and no .comment section, and the user's documents and the
# examples are where the man page says.
# Exits 77, which the test runner counts as skipped, where the tools are not installed.
#   scripts/check-deb.sh OUT [JOBS]
set -eu
out=$1
jobs=${2:-2}
for tool in lintian dpkg-buildpackage dh readelf; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed, so the Debian package is not checked" \
      "(scripts/ensure-packages.sh test installs it)"
    exit 77
  fi
done

log="$out.log"
mkdir -p "$(dirname "$out")"
if ! scripts/build-deb.sh "$out" "$jobs" >"$log" 2>&1; then
  tail -n 40 "$log"
  echo "FAILED: the package did not build (log: $log)"
  exit 1
fi
deb=$(ls "$out"/zuftest_*.deb | grep -v dbgsym)
status=0
fail() {
  echo "FAILED: $*"
  status=1
}

# The build says nothing a maintainer would have to look into.
warnings=$(grep -A4 'CMake Warning' "$log" || true)
[ -z "$warnings" ] || fail "the build printed CMake warnings:
$warnings"

# Every tag lintian finds, at every level; overridden ones are not shown. But one: lintian reads
# words out of every run of printable bytes in the program, machine code included, so any change
# of the code can give a run that reads as a misspelt word (" wTH" once). The program's texts are
# held byte for byte by the tests instead.
tags=$(lintian --pedantic --display-info --display-experimental --suppress-tags spelling-error-in-binary \
  "$out"/zuftest_*.changes "$out"/zuftest_*.dsc 2>&1 |
  grep -v '^running with root privileges' || true)
[ -z "$tags" ] || fail "lintian --pedantic:
$tags"

tree="$out/contents"
rm -rf "$tree"
dpkg-deb -x "$deb" "$tree"
program="$tree/usr/bin/zuftest"
readelf -S -W "$program" | grep -q '\.comment' && fail "the program has a .comment section"
readelf -l -W "$program" | grep -q GNU_RELRO || fail "the program has no relro segment"
readelf -d -W "$program" | grep -q 'FLAGS.*BIND_NOW\|FLAGS_1.*NOW' || fail "the program is not bound now"
symbols=$(readelf --dyn-syms -W "$program")
echo "$symbols" | grep -q '__stack_chk_fail' || fail "the program has no stack protector"
echo "$symbols" | grep -q '__[a-z]*_chk' || fail "the program has no fortified call"

doc="$tree/usr/share/doc/zuftest"
for file in README.md.gz copyright changelog.gz examples/biology.ans examples/biology.txt \
  examples/cells.ans examples/cells.txt; do
  [ -f "$doc/$file" ] || fail "the package has no /usr/share/doc/zuftest/$file"
done
# dh_compress compresses a document of more than 4 KiB, as the policy asks: the changelog
# grows past that with the next lines.
[ -f "$doc/CHANGELOG.md" ] || [ -f "$doc/CHANGELOG.md.gz" ] ||
  fail "the package has no /usr/share/doc/zuftest/CHANGELOG.md(.gz)"
for example in biology.ans biology.txt cells.ans cells.txt; do
  cmp -s "$doc/examples/$example" "examples/$example" || fail "examples/$example is not installed as it is"
done
for completion in usr/share/bash-completion/completions/zuftest usr/share/zsh/vendor-completions/_zuftest \
  usr/share/fish/vendor_completions.d/zuftest.fish; do
  [ -f "$tree/$completion" ] || fail "the package has no /$completion"
done
cmp -s "$tree/usr/share/bash-completion/completions/zuftest" completions/zuftest.bash ||
  fail "the bash completion is not installed as it is"

readme=$(zcat "$doc/README.md.gz")
for section in "Options" "Using it" "Exit statuses" "Answer files"; do
  echo "$readme" | grep -q "^## $section\$" || fail "the user's README has no section '$section'"
done
echo "$readme" | grep -q '^## Layout$' && fail "the user's README has the layout of the sources"
zcat "$tree/usr/share/man/man1/zuftest.1.gz" | grep -q '/usr/share/doc/zuftest/' ||
  fail "the man page does not name /usr/share/doc/zuftest/"

[ "$status" = 0 ] && echo "The package $(basename "$deb") is clean"
exit "$status"
