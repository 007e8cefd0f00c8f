#!/bin/sh
# Runs every fuzz target for a bounded time, all at once, each on a working copy of its corpus
# under the build folder (<build>/corpus-work/<target>), so the seeds in fuzz/corpus stay as
# they are. Any finding fails the run.
#   scripts/fuzz-run.sh BUILD JOBS SECONDS
set -eu
build=$1
jobs=${2:-2}
seconds=${3:-60}
case "$seconds" in
  '' | *[!0-9]*) echo "FUZZ_SECONDS must be a whole number of seconds, not '$seconds'" >&2; exit 2 ;;
esac
targets=$(scripts/fuzz-build.sh "$build" "$jobs")
root=$(cd "$build" && pwd)
mkdir -p "$root/logs"

pids=""
for name in $targets; do
  echo "fuzzing $name for $seconds s (log: $root/logs/$name.log)"
  scripts/fuzz-one.sh "$root" "$name" "$root/corpus-work/$name" "$seconds" >"$root/logs/$name.log" 2>&1 &
  pids="$pids $!:$name"
done

status=0
for entry in $pids; do
  name=${entry#*:}
  log="$root/logs/$name.log"
  if wait "${entry%%:*}"; then
    echo "$name: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") runs, no finding"
  else
    status=1
    echo "$name: FINDING, see $log and $root/findings/$name/" >&2
    tail -n 40 "$log" >&2
  fi
done
exit "$status"
