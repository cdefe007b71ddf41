#!/usr/bin/env bash
# Builds setup.exe and unrar.dll and starts setup under Wine: on $DISPLAY when
# there is one, else on a private Xvfb display. Each run has a fresh prefix and
# home of its own in build/run, whatever WINEPREFIX and HOME say. The run ends
# once nothing of that prefix runs any more, so the program that try-now starts
# stays open after setup has ended.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export BUILD_DIR="${BUILD_DIR:-$root/build}"

if [ "${1:-}" != "--on-xvfb" ]; then
  bash "$root/scripts/install-deps.sh"
  bash "$root/scripts/build.sh" --target setup --target unrar
  if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$root/scripts/run.sh" --on-xvfb
  fi
fi

source "$root/scripts/wine-env.sh"
run="$BUILD_DIR/run"
wine_use_folder "$run"
if [ -n "$(wine_prefix_pids wineserver)" ]; then
  echo "run.sh: an earlier run still uses $WINEPREFIX; close its programs first" >&2
  exit 1
fi
rm -rf "$run"
wine_use_folder "$run"
log="$run/wine.log"
echo "Wine prefix $WINEPREFIX, home $HOME; Wine's own messages go to $log"

# An interrupted run takes everything of its prefix with it.
trap 'wineserver -k </dev/null >/dev/null 2>&1; exit 130' INT TERM

shooter=""
if [ "${1:-}" = "--on-xvfb" ]; then
  shot="$BUILD_DIR/screenshots/run.png"
  echo "No display: setup's window is on a private Xvfb display ($DISPLAY) that nobody sees;"
  echo "a picture of it goes to $shot. Press Ctrl-C to end the run."
  { bash "$root/scripts/window-shot.sh" 'Dovrantel' "$shot" >/dev/null && echo "saved $shot"; } &
  shooter=$!
fi

wine_prefix_prepare
cd "$BUILD_DIR/bin"
status=0
wine ./setup.exe </dev/null >>"$log" 2>&1 || status=$?
echo "setup.exe ended with exit code $status; the run ends once the programs it started have ended"
wineserver -w </dev/null >/dev/null 2>&1 || true
[ -z "$shooter" ] || wait "$shooter" 2>/dev/null || true
exit "$status"
