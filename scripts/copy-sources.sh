#!/bin/sh
# Copies the sources as a fresh clone holds them into DEST (which it creates): the files git
# knows of, committed or not, and nothing that a build or a run left among them; without git,
# the tree less its build folders.
#   scripts/copy-sources.sh DEST
set -eu
dest=$1
mkdir -p "$dest"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    tar -cf - --null --files-from=- --ignore-failed-read 2>/dev/null | tar -xf - -C "$dest"
else
  tar -cf - --exclude=./build --exclude='./build-*' --exclude=./run --exclude=./.git . | tar -xf - -C "$dest"
fi
