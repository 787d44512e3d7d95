#!/usr/bin/env bash
# Runs the built program at Brzina 1 under Xvfb with openbox for the given minutes (60 unless
# told) and reports how its resident memory grew after the first minute.
# Usage: tools/soak.sh [minutes]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-60}
program=$PWD/build/vornelik

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
openbox >/dev/null 2>&1 &
trap 'kill $! 2>/dev/null || true' EXIT
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done

"$program" >/dev/null 2>&1 &
pid=$!
window=
until window=$(xdotool search --onlyvisible --name '^Vornelik$' 2>/dev/null | head -1) && [ -n "$window" ]; do
    sleep 0.05
done
left=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
xdotool mousemove $((left + 24)) $((top + 10)) click 1   # the menu item Start

rss() { awk '/VmRSS/ {print $2}' "/proc/$pid/status"; }
sleep 60
first=$(rss)
echo "after 1 minute: resident $first kB"
for minute in $(seq 2 "$minutes"); do
    sleep 60
    (( minute % 10 == 0 )) && echo "after $minute minutes: resident $(rss) kB"
done
last=$(rss)
wmctrl -c Vornelik
wait "$pid"
echo "grew by $((last - first)) kB from minute 1 to minute $minutes"
