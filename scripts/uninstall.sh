#!/bin/sh
# Removes what the last `make install` installed, as the install manifest of its build lists it:
# every file, and the program's own folder of documents once it is empty. The manifest holds
# the paths under the prefix; a DESTDIR given to the install must be given here too.
set -eu
manifest=$1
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
  dir=$(dirname -- "$file")
  if [ "$(basename -- "$dir")" = zuftest ] && rmdir -- "$dir" 2>/dev/null; then
    echo "Removed $dir"
  fi
done < "$manifest"
