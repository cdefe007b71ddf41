#!/usr/bin/env bash
# Configures and builds: everything (setup.exe, its DLLs, the host tools and the
# tests), or only the targets named with --target. Other arguments go to cmake's
# configure step.
#   bash scripts/build.sh [--target NAME]... [-DOPTION=VALUE]...
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
targets=()
configure=()
while [ "$#" -gt 0 ]; do
  if [ "$1" = "--target" ] && [ "$#" -ge 2 ]; then targets+=(--target "$2"); shift 2
  else configure+=("$1"); shift
  fi
done
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release "${configure[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
