#!/usr/bin/env bash
# Screenshots of the real window under Xvfb (1280 × 1024) with openbox: stopped, then after a
# whole pass of the default fields. Usage: tools/screenshots.sh [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots}
mkdir -p "$out"
program=$PWD/build/vornelik
[ -x "$program" ] || { echo "build first: ./setup.sh test" >&2; exit 1; }

display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
# A window mapped while the window manager is still starting can be lost to it.
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done

"$program" >"$out/vornelik.log" 2>&1 &
vornelik=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Vornelik$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 1
import -window root -depth 8 "$out/stopped.png"

# The menu item Start stands first on the menu bar, at the window's top left.
left=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
xdotool mousemove $((left + 20)) $((top + 10)) click 1
sleep 11.5   # most of a pass of 720 frames at 60 Hz
import -window root -depth 8 "$out/after-a-pass.png"
kill "$vornelik"
echo "screenshots in $out/"
