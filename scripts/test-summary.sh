#!/bin/sh
# The closing line of make test: what ran and how it went, from the two suites' ctest logs and
# the fuzz smoke run's results.
#   scripts/test-summary.sh TEST_LOG SANITIZE_LOG FUZZ_RESULTS
set -eu

# "end-to-end 376, package 1, unit 380" from ctest's label summary; tests without a label, if
# any, as "other N".
suites() {
  labelled=$(sed -n '/^Label Time Summary:/,/^$/s/^\([a-z-]*\) *=.*(\([0-9]*\) tests\{0,1\})$/\1 \2/p' "$1")
  all=$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$1" | tail -n 1)
  other=$((all - $(echo "$labelled" | awk '{ n += $2 } END { print n + 0 }')))
  [ "$other" -gt 0 ] && labelled="$labelled
other $other"
  echo "$labelled" | sed ':a;N;$!ba;s/\n/, /g'
}
# "757 passed, 0 failed, 1 skipped" from ctest's closing lines.
counts() {
  total=$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$1" | tail -n 1)
  failed=$(sed -n 's/.*, \([0-9]*\) tests failed out of [0-9]*$/\1/p' "$1" | tail -n 1)
  skipped=$(grep -c '(Skipped)$' "$1" || true)
  echo "$((total - failed - skipped)) passed, $failed failed, $skipped skipped"
}

fuzz_total=$(wc -l < "$3")
fuzz_clean=$(grep -c ' passed$' "$3" || true)
total=$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$1" | tail -n 1)
echo "make test: $total tests ($(suites "$1")): $(counts "$1"); under ASan and UBSan: $(counts "$2");" \
  "fuzz smoke: $fuzz_clean of $fuzz_total targets without a finding"
