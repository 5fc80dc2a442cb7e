#!/usr/bin/env bash
# Builds both programs, the simulated programmer and the tests, and runs every
# test under Xvfb: once in a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24")

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVAN_WERROR=ON
cmake --build build -j"$jobs"
"${xvfb[@]}" ctest --test-dir build --output-on-failure

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTOLVAN_SANITIZE=ON -DTOLVAN_WERROR=ON
cmake --build build-asan -j"$jobs"
# Leak detection is off: the toolkit keeps allocations alive until exit.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  "${xvfb[@]}" ctest --test-dir build-asan --output-on-failure
