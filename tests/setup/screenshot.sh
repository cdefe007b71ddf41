#!/usr/bin/env bash
# Opens setup.exe under Wine, saves a picture of its window in the build tree
# (screenshots/window.png), then closes it with Esc.
set -uo pipefail
build_dir=${1:?build folder}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export BUILD_DIR="$build_dir"
source "$root/scripts/wine-env.sh"
shot="$build_dir/screenshots/window.png"

cd "$build_dir/bin"
wine ./setup.exe </dev/null >/dev/null 2>&1 &
setup_pid=$!

window=$(bash "$root/scripts/window-shot.sh" 'Dovrantel' "$shot")
status=$?
if [ -z "$window" ]; then
  echo "setup window did not appear"
  kill "$setup_pid" 2>/dev/null
  exit 1
fi

xdotool windowactivate "$window" 2>/dev/null
xdotool key --window "$window" Escape 2>/dev/null
for _ in $(seq 1 50); do
  kill -0 "$setup_pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$setup_pid" 2>/dev/null; then kill "$setup_pid"; fi
wait "$setup_pid" 2>/dev/null
[ "$status" -eq 0 ] && [ -s "$shot" ] && echo "saved $shot"
