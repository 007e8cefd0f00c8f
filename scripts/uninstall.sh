#!/bin/sh
# Removes what the last `make install` installed: every file its build's install manifest
# lists, then the folders that scripts/install.sh recorded as the install's own, deepest first,
# each only once it is empty. Nothing else is touched. Both lists hold the paths without
# DESTDIR: a DESTDIR given to the install must be given here too.
#   scripts/uninstall.sh BUILD
set -eu
manifest=$1/install_manifest.txt
record=$1/install_folders.txt
destdir=${DESTDIR:-}
if [ ! -f "$manifest" ]; then
  echo "Nothing is known to be installed: $manifest is missing." >&2
  exit 1
fi
# The manifest's last line may have no line end.
while IFS= read -r file || [ -n "$file" ]; do
  [ -n "$file" ] || continue
  file=$destdir$file
  if [ -e "$file" ] || [ -L "$file" ]; then
    rm -f -- "$file"
    echo "Removed $file"
  fi
done < "$manifest"
[ -f "$record" ] || exit 0
sort -r "$record" | while IFS= read -r folder; do
  folder=$destdir$folder
  if [ -d "$folder" ] && rmdir -- "$folder" 2>/dev/null; then
    echo "Removed $folder/"
  fi
done
