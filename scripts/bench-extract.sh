#!/usr/bin/env bash
# Extraction benchmark, run by hand after a build: packs a stored archive of
# 256 MiB with rarpack, then extracts it with the native archive reader and
# copies the same bytes file to file, and compares the two throughputs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
work=$(mktemp -d "${TMPDIR:-/tmp}/bench-extract.XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/tree"
head -c $((256 * 1024 * 1024)) /dev/urandom > "$work/tree/payload.bin"
"$build/host/rarpack/rarpack" "$work/bench.rar" "$work/tree"
"$build/host/reader/bench_extract" "$work/bench.rar" "$work/tree/payload.bin" "$work/out"
cmp "$work/tree/payload.bin" "$work/out/extracted/payload.bin"
echo "extracted bytes are identical"
