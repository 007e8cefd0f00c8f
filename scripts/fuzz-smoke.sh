#!/bin/sh
# The fuzz targets' smoke test in make test: each target runs its committed corpus and fuzzes on
# for a few seconds, under ASan and UBSan. Any finding fails it.
#   scripts/fuzz-smoke.sh BUILD JOBS [SECONDS]
set -eu
build=$1
jobs=${2:-2}
seconds=${3:-3}
targets=$(scripts/fuzz-build.sh "$build" "$jobs")
root=$(cd "$build" && pwd)
mkdir -p "$root/logs"

# One line a target, "NAME passed" or "NAME FINDING", for the closing line of make test.
results="$root/logs/smoke-results.txt"
: > "$results"
status=0
for name in $targets; do
  log="$root/logs/$name-smoke.log"
  rm -rf "$root/smoke/$name"
  if scripts/fuzz-one.sh "$root" "$name" "$root/smoke/$name" "$seconds" >"$log" 2>&1; then
    echo "fuzz smoke $name: passed"
    echo "$name passed" >> "$results"
  else
    status=1
    echo "$name FINDING" >> "$results"
    echo "fuzz smoke $name: FINDING (log: $log)" >&2
    tail -n 40 "$log" >&2
  fi
done
exit "$status"
