#!/bin/sh
# Runs one fuzz target for a bounded time or number of runs, with its flags and dictionary from
# fuzz/ if it has them: new inputs go to WORK, the committed seeds are only read, findings are
# kept under <root>/findings/<name>/. Exits non-zero on any finding (a crash, a sanitizer
# report, a broken invariant, a leak or an input that runs longer than 20 s).
#   scripts/fuzz-one.sh ROOT NAME WORK SECONDS [RUNS [SEED]]
# ROOT: the fuzz build folder, absolute. SECONDS 0: no time limit; RUNS: the inputs to run
# (the seeds among them), none for no limit; SEED: libFuzzer's random seed, for parallel runs
# of one target on one working corpus.
set -eu
root=$1
name=$2
work=$3
seconds=$4
runs=${5:--1}
seed=${6:-0}
seeds=$(pwd)/fuzz
findings="$root/findings/$name"
mkdir -p "$work" "$findings"
flags=""
[ -f "$seeds/$name.flags" ] && flags=$(cat "$seeds/$name.flags")
[ -f "$seeds/$name.dict" ] && flags="$flags -dict=$seeds/$name.dict"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# shellcheck disable=SC2086
exec "$root/fuzz/${name}_fuzz" -max_total_time="$seconds" -runs="$runs" -seed="$seed" -timeout=20 -print_final_stats=1 \
  -artifact_prefix="$findings/" $flags "$work" "$seeds/corpus/$name"
