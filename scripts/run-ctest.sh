#!/usr/bin/env bash
# Runs ctest inside the bench: a persistent wineserver, warmed up with its stdio
# detached, that is stopped again afterwards whatever the outcome.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/wine-env.sh"
wine_bench_up
trap wine_bench_down EXIT
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" "$@"
