#!/usr/bin/env bash
# Waits up to 30 s for a window whose name matches NAME, lets it paint, saves a
# picture of it as the PNG FILE and prints the window's id; fails when the
# window does not appear.
#   bash scripts/window-shot.sh NAME FILE
set -uo pipefail
name=${1:?window name}
shot=${2:?picture file}
mkdir -p "$(dirname "$shot")"
rm -f "$shot"

window=""
for _ in $(seq 1 150); do
  window=$(xdotool search --name "$name" 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || exit 1
sleep 1.5  # let the first paint finish
eval "$(xdotool getwindowgeometry --shell "$window")"
xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shot" || exit 1
[ -s "$shot" ] && echo "$window"
