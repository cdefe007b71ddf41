#!/usr/bin/env bash
# Installation benchmark, run by hand (not by ctest): builds setup.exe with the
# default payload and once more with a payload of at least 64 MiB, installs with
# each several times under Wine through install_bench, and prints a table of
# the medians: the time from the bar's end to the try-now button, a plain copy
# of the unpacked files, their ratio and setup's processor share while pacing.
#
#   bash scripts/bench-install.sh [RUNS]      (default 5 runs per setup.exe)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
bench64="${BENCH64_DIR:-$root/build-bench64}"
runs="${1:-5}"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$@"
fi

BUILD_DIR="$build" bash "$root/scripts/build.sh" >/dev/null

# The large payload: the product's two programs at the top level and 64 MiB of
# random bytes, which no packer could shrink; made once and then kept.
payload64="$bench64/payload64.rar"
if [ ! -f "$payload64" ]; then
  stage="$bench64/payload64"
  rm -rf "$stage"
  mkdir -p "$stage/data"
  cp "$build/bin/vextorin.exe" "$build/bin/Uninstall.exe" "$stage/"
  for part in 1 2 3 4; do
    head -c $((16 * 1024 * 1024)) /dev/urandom > "$stage/data/pack$part.bin"
  done
  "$build/host/rarpack/rarpack" "$payload64" "$stage"
fi
cmake -S "$root" -B "$bench64" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DQUILLMERE_PAYLOAD="$payload64" >/dev/null
cmake --build "$bench64" -j "$(nproc)" --target setup unrar >/dev/null

# A prefix of the benchmark's own, so that a test run elsewhere is not disturbed.
BUILD_DIR="$bench64" source "$root/scripts/wine-env.sh"
wine_bench_up
trap wine_bench_down EXIT

windows_path() { local path="Z:$1"; echo "${path//\//\\}"; }

results=()
for setupDir in "$build" "$bench64"; do
  out=$(wine "$build/bin/install_bench.exe" "$(windows_path "$setupDir/bin/setup.exe")" "$runs" \
          </dev/null 2>&1 | tr -d '\r')
  echo "$out"
  echo
  median=$(awk '$1 == "median" { print $2, $3, $4, $5, $6 }' <<<"$out")
  members=$(awk '$1 == "members" { print $4 }' <<<"$out")
  [ -n "$median" ] || { echo "bench-install: no figures for $setupDir" >&2; exit 1; }
  results+=("$(basename "$setupDir") $members $median")
done

row_format='%-15s %12s %17s %10s %7s %11s %9s\n'
printf "$row_format" build "members MiB" "after pacing ms" "copy ms" ratio "pacing CPU" "idle CPU"
for row in "${results[@]}"; do
  read -r name size after copy ratio cpu idle <<<"$row"
  printf "$row_format" "$name" "$size" "$after" "$copy" "$ratio" "$cpu" "$idle"
done
