#!/usr/bin/env bash
# Builds setup.exe and starts it under Wine: on $DISPLAY when there is one,
# else on a private Xvfb display.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export BUILD_DIR="${BUILD_DIR:-$root/build}"

if [ "${1:-}" != "--display-ready" ]; then
  bash "$root/scripts/install-deps.sh"
  bash "$root/scripts/build.sh"
  if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$root/scripts/run.sh" --display-ready
  fi
fi

source "$root/scripts/wine-env.sh"
wine_bench_up
cd "$BUILD_DIR/bin"
status=0
wine ./setup.exe || status=$?
wine_bench_down
echo "setup.exe ended with exit code $status"
