#!/usr/bin/env bash
# Builds the analysis fuzzer with clang under ASan + UBSan in BUILD and runs
# it for SECONDS, seeded with the examples and guided by the dictionary of
# the record tokens. A finding (crash, undefined behaviour, hang, a run that
# ends in no way of its own) is written to BUILD/fuzz-findings/ and fails
# the script: turn it into a failing test and fix it.
#   usage: tests/fuzz/run-fuzzer.sh [BUILD] [SECONDS] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-fuzz}
seconds=${2:-60}
jobs=${3:-3}

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDORAN_FUZZ=ON -DDORAN_SANITIZE=ON -DDORAN_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target doran_analysis_fuzzer

# Seeds: each example's input data file, the line that starts the CPT file,
# and its CPT file (names.dat line 5 and line 8).
seeds="$build/fuzz-seeds"
corpus="$build/fuzz-corpus"
findings="$build/fuzz-findings"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus" "$findings"
for dir in examples/*/; do
  [ -f "$dir/names.dat" ] || continue
  input=$(sed -n 5p "$dir/names.dat" | tr -d '\r' | sed 's/ *$//')
  cpt=$(sed -n 8p "$dir/names.dat" | tr -d '\r' | sed 's/ *$//')
  { cat "$dir/$input"; printf '%%%%CPT\n'; cat "$dir/$cpt"; } >"$seeds/$(basename "$dir")"
done

"$build/tests/fuzz/doran_analysis_fuzzer" -max_total_time="$seconds" -timeout=10 \
  -dict=tests/fuzz/records.dict -artifact_prefix="$findings/" "$corpus" "$seeds"
