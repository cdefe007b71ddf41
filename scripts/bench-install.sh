#!/usr/bin/env bash
# Installation benchmark, run by hand (not by ctest): builds setup.exe with the
# default payload and with payloads of 256 MiB and 1 GiB, installs with each
# several times under Wine through install_bench, and prints tables of the
# medians: the time from the launch to the window and setup's resident memory
# then and at its peak; the time from the bar's end to the try-now button
# against a plain copy of the unpacked files; and the processor share of setup,
# the wineserver and the display server while the bar is paced. When Debian's
# nsis package is installed, the same files also go into a silent NSIS
# installer, run side by side.
#
#   bash scripts/bench-install.sh [RUNS]      (default 5 runs per installer)
#
# The large payloads, their builds and the NSIS installers are made once in
# build-bench/ and kept (about 8 GiB).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
bench="${BENCH_DIR:-$root/build-bench}"
runs="${1:-5}"
sizes=(256 1024)

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$@"
fi

BUILD_DIR="$build" bash "$root/scripts/build.sh" >/dev/null
mkdir -p "$bench"

# The product's two programs at the top level and SIZE MiB of random bytes in
# files of 16 MiB, which no packer could shrink.
make_stage() {
  local stage=$1 mib=$2
  mkdir -p "$stage/data"
  cp "$build/bin/vextorin.exe" "$build/bin/Uninstall.exe" "$stage/"
  for ((part = 1; part <= mib / 16; ++part)); do
    [ -f "$stage/data/pack$part.bin" ] || head -c $((16 * 1024 * 1024)) /dev/urandom > "$stage/data/pack$part.bin"
  done
}

setups=("$build")
stages=("$build/payload/product")
for size in "${sizes[@]}"; do
  dir="$bench/payload$size"
  make_stage "$dir/stage" "$size"
  # Packed afresh only when a member changed, so that setup.exe is not rebuilt for nothing.
  if [ ! -f "$dir/payload.rar" ] || [ -n "$(find "$dir/stage" -newer "$dir/payload.rar" -type f)" ]; then
    "$build/host/rarpack/rarpack" "$dir/payload.rar" "$dir/stage" >/dev/null
  fi
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DQUILLMERE_PAYLOAD="$dir/payload.rar" >/dev/null
  cmake --build "$dir" -j "$(nproc)" --target setup unrar >/dev/null
  setups+=("$dir")
  stages+=("$dir/stage")
done

# The same files as a silent NSIS installer, stored as our archive stores them.
nsis=""
if command -v makensis >/dev/null; then nsis=yes; fi
make_nsis() {
  local stage=$1 installer=$2
  [ "$installer" -nt "$stage" ] && [ -z "$(find "$stage" -newer "$installer" -type f)" ] && return
  cat > "$installer.nsi" <<EOF
Unicode true
Name "Quillmere"
OutFile "$installer"
RequestExecutionLevel user
SetCompress off
InstallDir "\$APPDATA\\tolvan-nsis"
Section
  SetOutPath "\$INSTDIR"
  File /r "$stage/*"
SectionEnd
EOF
  makensis -V1 "$installer.nsi" >/dev/null
}

# A prefix of the benchmark's own, so that a test run elsewhere is not disturbed.
BUILD_DIR="$bench" source "$root/scripts/wine-env.sh"
wine_bench_up
trap wine_bench_down EXIT

# The Linux processes that work for setup: this prefix's wineserver and the X
# server of this display; 0 when one is not found (it then counts as nothing).
process_with() {  # name, then a test of its pid
  local pid
  for pid in $(pgrep -x "$1"); do
    if "$2" "$pid"; then echo "$pid"; return; fi
  done
  echo 0
}
serves_this_prefix() { tr '\0' '\n' < "/proc/$1/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; }
serves_this_display() { tr '\0' '\n' < "/proc/$1/cmdline" 2>/dev/null | grep -qxF "${DISPLAY%.*}"; }
wineserver_pid=$(process_with 'wineserver(32|64)?' serves_this_prefix)
display_pid=$(process_with Xvfb serves_this_display)
[ "$display_pid" != 0 ] || display_pid=$(process_with Xorg serves_this_display)
[ "$wineserver_pid" != 0 ] || echo "bench-install: this prefix's wineserver not found; it is not counted" >&2
[ "$display_pid" != 0 ] || echo "bench-install: the X server of $DISPLAY not found; it is not counted" >&2

windows_path() { local path="Z:$1"; echo "${path//\//\\}"; }
bench_exe=$(windows_path "$build/bin/install_bench.exe")

results=()
nsis_results=()
for index in "${!setups[@]}"; do
  setupDir=${setups[$index]}
  out=$(wine "$bench_exe" "$(windows_path "$setupDir/bin/setup.exe")" "$runs" "$wineserver_pid" "$display_pid" \
          </dev/null 2>&1 | tr -d '\r')
  echo "$out"
  echo
  median=$(awk '$1 == "median" { $1 = ""; print }' <<<"$out")
  members=$(awk '$1 == "members" { print $4 }' <<<"$out")
  [ -n "$median" ] || { echo "bench-install: no figures for $setupDir" >&2; exit 1; }
  results+=("$members $median")

  if [ -n "$nsis" ]; then
    installer="$bench/nsis-$(basename "$setupDir").exe"
    make_nsis "${stages[$index]}" "$installer"
    out=$(wine "$bench_exe" --nsis "$(windows_path "$installer")" "$runs" </dev/null 2>&1 | tr -d '\r')
    echo "$out"
    echo
    median=$(awk '$1 == "median" { print $2, $3 }' <<<"$out")
    [ -n "$median" ] || { echo "bench-install: no NSIS figures for $setupDir" >&2; exit 1; }
    nsis_results+=("$members $median")
  fi
done

echo "setup.exe (times in ms, memory in MiB, processor time in % of one core while the bar is paced)"
row_format='%12s %7s %8s %9s %13s %6s %6s %7s %11s %6s %7s %7s\n'
printf "$row_format" "members MiB" launch "RSS win" "RSS peak" "after pacing" copy ratio setup wineserver X total idle
for row in "${results[@]}"; do
  read -r size launch rssWindow rssPeak after copy ratio cpuSetup cpuServer cpuX cpuTotal idle <<<"$row"
  printf "$row_format" "$size" "$launch" "$rssWindow" "$rssPeak" "$after" "$copy" "$ratio" \
    "$cpuSetup" "$cpuServer" "$cpuX" "$cpuTotal" "$idle"
done
if [ -n "$nsis" ]; then
  echo
  echo "side by side with a silent NSIS installer of the same files (/S; files only)"
  row_format='%12s %16s %14s %18s %15s\n'
  printf "$row_format" "members MiB" "NSIS install ms" "NSIS RSS peak" "setup after pacing" "setup RSS peak"
  for index in "${!nsis_results[@]}"; do
    read -r size nsisTime nsisPeak <<<"${nsis_results[$index]}"
    read -r _ _ _ rssPeak after _ <<<"${results[$index]}"
    printf "$row_format" "$size" "$nsisTime" "$nsisPeak" "$after" "$rssPeak"
  done
fi
