#!/usr/bin/env bash
# Builds the record reader's fuzzer with clang and runs it for a fixed
# number of inputs from a fixed seed. Quiet unless it finds a fault, which
# makes it exit non-zero; the failing input is kept in the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${FUZZ_RUNS:-200000}
build=build-fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! { cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DKRANTEL_FUZZ=ON -DKRANTEL_TESTS=OFF \
         -DKRANTEL_WERROR=ON &&
       cmake --build "$build" --target record_reader_fuzz -j "$(nproc)"; } >"$work/build.log" 2>&1; then
  cat "$work/build.log"
  echo "fuzz: the fuzzer did not build" >&2
  exit 1
fi

# The fuzzer adds what it finds to its corpus: a copy, never the seeds.
mkdir "$work/corpus"
cp fuzz/seeds/* "$work/corpus/"
if ! "$build/fuzz/record_reader_fuzz" -runs="$runs" -seed=1 -max_len=4096 \
       -artifact_prefix="$build/" "$work/corpus" >"$work/fuzz.log" 2>&1; then
  tail -n 40 "$work/fuzz.log"
  echo "fuzz: the record reader failed; the input is in $build/" >&2
  exit 1
fi
grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$work/fuzz.log" | sed 's/^Done/fuzz: record reader, no fault in/'
