#!/bin/sh
# A fuzz campaign: every target of fuzz/ for a given number of runs, one target after another,
# each on JOBS processes at once that share its working corpus (<build>/corpus-work/<target>),
# so the seeds in fuzz/corpus stay as they are. Prints for each target its runs, the time they
# took, the coverage reached (edges and features, as libFuzzer counts them) and whether anything
# was found; any finding fails the campaign. FUZZ_TARGETS, when set, names the targets to run.
#   scripts/fuzz-campaign.sh BUILD JOBS RUNS
set -eu
build=$1
jobs=$2
runs=$3
for value in "$jobs" "$runs"; do
  case "$value" in
    '' | *[!0-9]* | 0) echo "FUZZ_JOBS and FUZZ_RUNS must be whole numbers above 0" >&2; exit 2 ;;
  esac
done
targets=$(scripts/fuzz-build.sh "$build" "$jobs")
targets=${FUZZ_TARGETS:-$targets}
root=$(cd "$build" && pwd)
mkdir -p "$root/logs"
each=$(((runs + jobs - 1) / jobs))

status=0
for name in $targets; do
  echo "fuzzing $name: $runs runs on $jobs processes (logs: $root/logs/$name-campaign-*.log)"
  start=$(date +%s)
  pids=""
  job=1
  while [ "$job" -le "$jobs" ]; do
    scripts/fuzz-one.sh "$root" "$name" "$root/corpus-work/$name" 0 "$each" "$job" \
      >"$root/logs/$name-campaign-$job.log" 2>&1 &
    pids="$pids $!:$job"
    job=$((job + 1))
  done
  found=0
  for entry in $pids; do
    wait "${entry%%:*}" || found=1
  done
  seconds=$(($(date +%s) - start))
  done_runs=$(cat "$root"/logs/"$name"-campaign-*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
    awk '{ s += $1 } END { print s + 0 }')
  coverage=$(cat "$root"/logs/"$name"-campaign-*.log | sed -n 's/.* cov: \([0-9]*\) ft: \([0-9]*\) .*/\1 \2/p' |
    sort -n -k1,1 -k2,2 | tail -n 1)
  line="$name: $done_runs runs in $seconds s on $jobs processes, cov ${coverage% *} ft ${coverage#* }"
  if [ "$found" -eq 0 ]; then
    echo "$line, no finding"
  else
    status=1
    echo "$line, FINDING: see $root/findings/$name/ and the logs" >&2
    grep -h -m 3 -E 'invariant|ERROR|SUMMARY' "$root"/logs/"$name"-campaign-*.log >&2 || true
  fi
done
exit "$status"
