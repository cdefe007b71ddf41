#!/usr/bin/env bash
# Runs one Windows program under Wine as the unprivileged user nobody, in a
# prefix and home of its own inside the build tree's Wine folder: Wine run as
# root writes read-only files regardless, so cases about them are only real
# this way. Needs root to hand the folder over.
#   run-unprivileged.sh PROGRAM [ARGS...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export BUILD_DIR="${BUILD_DIR:-$root/build}"
base="$BUILD_DIR/wine/unprivileged"
mkdir -p "$base"
chown 65534:65534 "$base"
# The display's cookie, where the user can read it.
if [ -n "${XAUTHORITY:-}" ] && [ -r "$XAUTHORITY" ]; then
  install -o 65534 -g 65534 -m 600 "$XAUTHORITY" "$base/Xauthority"
  export XAUTHORITY="$base/Xauthority"
fi
export TMPDIR="$base"
# shellcheck disable=SC2016  # expanded by the inner shell
exec setpriv --reuid=65534 --regid=65534 --clear-groups bash -c '
  source "$0/scripts/wine-env.sh"
  wine_use_folder "$TMPDIR"
  wine_bench_up
  output=$(mktemp "$TMPDIR/run.XXXXXX")
  wine "$@" </dev/null >"$output" 2>&1
  status=$?
  cat "$output"
  rm -f "$output"
  wine_bench_down
  exit "$status"' "$root" "$@"
