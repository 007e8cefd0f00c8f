#!/bin/sh
# Fails when a program built in one of the build folders is still running after its tests: a
# program that a test started and left behind (in tmux, say, out of the test's own process
# group) would otherwise go on unseen. A program that is just ending gets a few seconds.
#   scripts/check-leftovers.sh BUILD...
set -eu
# The folders as absolute paths, each with its closing slash, in place of the arguments.
for build in "$@"; do
  shift
  [ -d "$build" ] && set -- "$@" "$(cd "$build" && pwd)/"
done
[ "$#" -gt 0 ] || exit 0

# "PID PROGRAM ARGUMENTS" for each process whose program lies under one of the folders.
running() {
  for proc in /proc/[0-9]*; do
    program=$(readlink "$proc/exe" 2>/dev/null) || continue
    for folder in "$@"; do
      case "$program" in
        "$folder"*)
          echo "${proc#/proc/} $(tr '\0' ' ' < "$proc/cmdline" 2>/dev/null)"
          break
          ;;
      esac
    done
  done
}

tries=0
while left=$(running "$@") && [ -n "$left" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 10 ]; then
    echo "Programs of the build folders still running after the tests:" >&2
    echo "$left" >&2
    exit 1
  fi
  sleep 0.5
done
