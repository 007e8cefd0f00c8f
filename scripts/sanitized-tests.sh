#!/bin/sh
# Runs the test suite of a sanitizer build and fails on any finding, also on one in a program
# that a test started and whose exit status the test did not look at.
set -eu
build=$1
jobs=${2:-2}
findings="$(cd "$build" && pwd)/sanitizer-findings"
rm -rf "$findings"
mkdir -p "$findings"
export ASAN_OPTIONS="log_path=$findings/asan:detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="log_path=$findings/ubsan:print_stacktrace=1:halt_on_error=1"
status=0
ctest --test-dir "$build" --output-on-failure -j "$jobs" --output-log "$build/ctest.log" || status=$?
if [ -n "$(ls -A "$findings")" ]; then
  echo "Sanitizer findings:" >&2
  cat "$findings"/* >&2
  exit 1
fi
exit "$status"
