#!/usr/bin/env bash
# Builds and starts a program in its working tree.
#   scripts/run.sh [program] [--real-usb]
# Without --real-usb the program talks to the simulated programmer, with a
# chip in its socket (TOLVAN_SIM_CHIP, default: the program's own below) whose
# memory is kept in build/<program>-chip.state between runs.
# TOLVAN_SIM_PLUGGED=0 starts with the programmer unplugged;
# TOLVAN_SIM_LATENCY_MS slows every transfer.
set -euo pipefail
cd "$(dirname "$0")/.."

# The programs, each with the chip the simulated socket holds by default.
declare -A default_chip=(
  [ostrel]=PIC18F4550
  [lumtrak]=PIC16F877A
)
programs="${!default_chip[*]}"
usage="usage: scripts/run.sh [${programs// /|}] [--real-usb]"

program=ostrel
real_usb=0
for arg in "$@"; do
  if [ "$arg" = --real-usb ]; then
    real_usb=1
  elif [ -n "${default_chip[$arg]:-}" ]; then
    program="$arg"
  else
    echo "$usage" >&2
    exit 2
  fi
done

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target "$program" tolvansim

top=$(pwd)
cd "build/$program"
if [ "$real_usb" -eq 1 ]; then
  exec "./$program"
fi
export TOLVAN_SIM_CHIP="${TOLVAN_SIM_CHIP:-${default_chip[$program]}}"
export TOLVAN_SIM_STATE="${TOLVAN_SIM_STATE:-$top/build/$program-chip.state}"
export TOLVAN_SIM_LATENCY_MS="${TOLVAN_SIM_LATENCY_MS:-1}"
LD_PRELOAD="$top/build/sim/libtolvansim.so" exec "./$program"
