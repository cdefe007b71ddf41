#!/usr/bin/env bash
# A Wine prefix, home and configuration folder of the caller's own are never
# used: a program run through the bench's runner with them set runs in the
# bench's prefix, and nothing is created in them.
set -uo pipefail
export BUILD_DIR=${1:?build folder}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
caller=$(mktemp -d "${TMPDIR:-/tmp}/callers-wine.XXXXXX")
trap 'rm -rf "$caller"' EXIT

WINEPREFIX="$caller/prefix" HOME="$caller/home" XDG_CONFIG_HOME="$caller/config" \
  bash "$root/scripts/wine-run.sh" cmd /c exit 7
status=$?
[ "$status" -eq 7 ] || { echo "the program did not run (exit code $status)"; exit 1; }
left=$(ls -A "$caller")
[ -z "$left" ] || { echo "the caller's folder got: $left"; exit 1; }
echo "the caller's prefix and home stayed untouched"
