#!/bin/sh
# The program in a folder of its own, for `make run`: as a job of its own (bash's job control),
# the terminal's foreground while it runs, so that Ctrl+C reaches the program alone and make,
# which started this, does not report an interrupt. Quitting with Ctrl+C (status 130) is a
# normal end; any other status is the program's.
#   scripts/run.sh FOLDER PROGRAM [ARG ...]
set -eu
folder=$1
program=$2
shift 2
mkdir -p "$folder"
cd "$folder"
exec bash -c 'set -m; "$@"; status=$?; [ "$status" -eq 130 ] || exit "$status"' run "$program" "$@"
