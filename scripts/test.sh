#!/usr/bin/env bash
# Builds both programs, the simulated programmer, the tests and the benchmarks,
# and runs every test under Xvfb: once in a normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. The quick benchmarks (HEX
# load and save, flash grid) run once in the normal build, so one that stops
# working fails here; the task benchmarks take tens of seconds and are only
# built.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24")

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVAN_WERROR=ON -DTOLVAN_BUILD_BENCHMARKS=ON
cmake --build build -j"$jobs"
"${xvfb[@]}" ctest --test-dir build --output-on-failure

# Each from its program's working tree, as when run by hand.
(cd build/ostrel && ../tests/hex_benchmark)
(cd build/lumtrak && ../tests/lumtrak_hex_benchmark)
(cd build/ostrel && "${xvfb[@]}" ../tests/grid_benchmark)

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTOLVAN_SANITIZE=ON -DTOLVAN_WERROR=ON
cmake --build build-asan -j"$jobs"
# Leak detection is off: the toolkit keeps allocations alive until exit.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  "${xvfb[@]}" ctest --test-dir build-asan --output-on-failure
