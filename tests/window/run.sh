#!/usr/bin/env bash
# Plays a driver script in a real X window on its own Xvfb screen, so what the
# window system shows can be compared with a shot of the same frame.
#   run.sh SCREEN DRIVE_SCRIPT DEADLINE SCRIPT [DRIVE_SCRIPT OPTION...]
# SCREEN is WxH, or WxH@F for a screen scaled by F (as a desktop set to 125%
# is): the window keeps WxH of its own pixels, F times as many of the screen's.
# Exits 77 (skipped) when Xvfb is not installed.
set -euo pipefail
screen=$1 runner=$2 game=$3 script=$4
shift 4
if [[ $screen == *@* ]]; then
  scale=${screen#*@} screen=${screen%@*}
  export QT_SCALE_FACTOR=$scale
  # The screen holds the whole scaled window.
  screen=$(awk -v s="$screen" -v f="$scale" 'BEGIN { split(s, d, "x");
    w = d[1] * f; h = d[2] * f; printf "%dx%d", (w == int(w) ? w : int(w) + 1), (h == int(h) ? h : int(h) + 1) }')
fi
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$tmp"' EXIT
# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$tmp/xvfb.log"; exit 1; }
  sleep 0.1
done
[ -s "$tmp/display" ] || { echo "Xvfb did not start"; exit 1; }
DISPLAY=":$(head -n1 "$tmp/display")" QT_QPA_PLATFORM=xcb "$runner" "$game" "$script" "$@"
