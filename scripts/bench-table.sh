#!/bin/sh
# scripts/bench-table.sh TABLE DOC: puts the benchmark table in the file TABLE into the
# Markdown file DOC, in place of the code block between the lines "<!-- bench table -->" and
# "<!-- end of bench table -->". DOC is left as it was when TABLE is empty or a marker is
# missing.
set -eu
table=$1
doc=$2
if [ ! -s "$table" ]; then
    echo "bench-table.sh: $table is empty" >&2
    exit 1
fi
if ! grep -qx '<!-- bench table -->' "$doc" || ! grep -qx '<!-- end of bench table -->' "$doc"; then
    echo "bench-table.sh: $doc has no bench table markers" >&2
    exit 1
fi
new=$(mktemp "$doc.XXXXXX")
awk -v table="$table" '
    $0 == "<!-- bench table -->" {
        print
        print "```"
        while ((getline line < table) > 0) print line
        print "```"
        skipping = 1
        next
    }
    $0 == "<!-- end of bench table -->" { skipping = 0 }
    !skipping { print }
' "$doc" >"$new"
cat "$new" >"$doc"  # the file keeps its own mode
rm -f "$new"
