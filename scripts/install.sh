#!/bin/sh
# Installs a build under $DESTDIR$PREFIX with cmake --install, and records the folders that the
# install creates, for `make uninstall` to remove once they are empty. A folder counts as the
# install's when it did not exist before, or when an earlier install into the same place
# recorded it. The record, like the install manifest, holds paths without DESTDIR.
#   scripts/install.sh BUILD PREFIX
set -eu
build=$1
prefix=$2
destdir=${DESTDIR:-}
record="$build/install_folders.txt"

# The folders the install will need, from an install into an empty staging folder.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$stage" && find . -mindepth 1 -type d) | sed 's/^\.//' | while IFS= read -r folder; do
  if [ ! -d "$destdir$folder" ] || { [ -f "$record" ] && grep -qxF -- "$folder" "$record"; }; then
    echo "$folder"
  fi
done > "$stage/folders"

DESTDIR="$destdir" cmake --install "$build" --prefix "$prefix"
cp "$stage/folders" "$record"
