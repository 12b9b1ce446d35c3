#!/usr/bin/env bash
# The fuzzers of the settings file loader, the legacy import, the driver's script player and
# the deal chooser's text (tests/fuzz/), built with clang under ASan and UBSan.
# Usage: tools/fuzz.sh [RUNS]     fuzz each for RUNS inputs (default 1000000), all four at
#                                 once; new inputs go to build-fuzz/corpus/NAME, crashes to
#                                 build-fuzz/crashes/
#        tools/fuzz.sh --corpus   run each over its saved corpus only, as CI does
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
fuzzers=(settings legacy script deal_number)
bin=build-fuzz/bin
seeds=tests/fuzz/corpus

if [ "${1:-}" = --corpus ]; then
  for name in "${fuzzers[@]}"; do
    "$bin/fuzz_$name" "$seeds/$name"/* 2>"build-fuzz/$name.log" ||
      { cat "build-fuzz/$name.log"; echo "fuzz_$name: FAILED on its corpus"; exit 1; }
    echo "fuzz_$name: $(ls "$seeds/$name" | wc -l) saved inputs, no failure"
  done
  exit 0
fi

runs=${1:-1000000}
mkdir -p build-fuzz/crashes
# A script that draws the largest table twice takes half a minute under the sanitizers: slow,
# not stuck, so the time allowed an input is a minute.
for name in "${fuzzers[@]}"; do
  mkdir -p "build-fuzz/corpus/$name"
  "$bin/fuzz_$name" -runs="$runs" -max_len=4096 -timeout=60 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/crashes/$name-" "build-fuzz/corpus/$name" "$seeds/$name" \
    >"build-fuzz/$name.log" 2>&1 &
done
failed=0
for name in "${fuzzers[@]}"; do
  wait -n || failed=1
done
for name in "${fuzzers[@]}"; do
  done_runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$name.log" | grep -o '[0-9]*$' || echo "?")
  echo "fuzz_$name: $done_runs runs, corpus $(ls "build-fuzz/corpus/$name" | wc -l) new +" \
    "$(ls "$seeds/$name" | wc -l) saved inputs"
done
ls build-fuzz/crashes/ 2>/dev/null | sed 's/^/crash: build-fuzz\/crashes\//'
[ $failed -eq 0 ] && [ -z "$(ls build-fuzz/crashes/)" ]
