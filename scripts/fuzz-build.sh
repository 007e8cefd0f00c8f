#!/bin/sh
# Builds the fuzz targets of fuzz/ with clang, libFuzzer, ASan and UBSan in a build folder of
# their own, installing clang when it is missing. Prints the names of the targets, one a line.
set -eu
build=$1
jobs=${2:-2}
scripts/ensure-packages.sh fuzz >&2
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZUFTEST_FUZZ=ON -DZUFTEST_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_targets >&2
for source in fuzz/*_fuzz.cpp; do
  basename "$source" _fuzz.cpp
done
