#!/usr/bin/env bash
# Extraction benchmark, run by hand after a build: the native build of our
# archive reader against `cp -r` of the same files and `bsdtar -xf` of the same
# archive, for one large file and for 1,000 and 10,000 files of 4 KiB, each
# into a fresh folder with the page cache synced before it; prints medians.
#
#   bash scripts/bench-extract.sh [RUNS]     (LARGE_MIB sets the large file's size)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
runs="${1:-5}"
large_mib="${LARGE_MIB:-1024}"
rarpack="$build/host/rarpack/rarpack"
reader="$build/host/reader/bench_extract"
for tool in "$rarpack" "$reader"; do
  [ -x "$tool" ] || { echo "bench-extract: $tool is missing; build first" >&2; exit 1; }
done
command -v bsdtar >/dev/null || { echo "bench-extract: bsdtar is missing" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/var/tmp}/bench-extract.XXXXXX")
trap 'rm -rf "$work"' EXIT

# FILES files of 4 KiB of random bytes, 100 to a folder.
small_tree() {
  local tree=$1 files=$2
  for ((folder = 0; folder < files / 100; folder++)); do
    mkdir -p "$tree/d$folder"
    head -c $((100 * 4096)) /dev/urandom | split -b 4096 -d -a 3 - "$tree/d$folder/f"
  done
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Milliseconds of one run of "$@" into a fresh, empty $out.
timed() {
  rm -rf "$out" && mkdir "$out" && sync
  local start end
  start=$(date +%s%N)
  "$@" >"$work/last-output"
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

printf '%-22s %10s %10s %10s %9s %9s %9s\n' case cp bsdtar reader 'vs cp' 'vs bsdtar' 'peak RSS'
for case in large 1000 10000; do
  tree="$work/tree" archive="$work/bench.rar" out="$work/out"
  rm -rf "$tree" "$archive"
  mkdir -p "$tree"
  if [ "$case" = large ]; then
    head -c $((large_mib * 1024 * 1024)) /dev/urandom >"$tree/payload.bin"
    label="1 file of $large_mib MiB"
  else
    small_tree "$tree" "$case"
    label="$case files of 4 KiB"
  fi
  "$rarpack" "$archive" "$tree"
  : >"$work/cp" && : >"$work/bsdtar" && : >"$work/reader" && : >"$work/rss"
  for ((run = 0; run < runs; run++)); do
    # The three take turns, so that a change in the machine's load meets all of them.
    timed cp -r "$tree/." "$out" >>"$work/cp"
    timed bsdtar -xf "$archive" -C "$out" >>"$work/bsdtar"
    timed "$reader" "$archive" "$out" >>"$work/reader"
    cat "$work/last-output" >>"$work/rss"
  done
  diff -r "$tree" "$out" >/dev/null || { echo "bench-extract: the reader's files differ" >&2; exit 1; }
  rm -rf "$out"
  cp_ms=$(median <"$work/cp") bsdtar_ms=$(median <"$work/bsdtar") reader_ms=$(median <"$work/reader")
  rss_kib=$(median <"$work/rss")
  awk -v l="$label" -v c="$cp_ms" -v b="$bsdtar_ms" -v r="$reader_ms" -v m="$rss_kib" 'BEGIN {
    printf "%-22s %8d ms %8d ms %8d ms %9.2f %9.2f %5.1f MiB\n", l, c, b, r,
           (c ? r / c : 0), (b ? r / b : 0), m / 1024 }'
done
echo "medians of $runs runs; the reader's files are identical to the source"
