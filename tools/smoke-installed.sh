#!/usr/bin/env bash
# Starts an installed vornelik under Xvfb with openbox, waits for its window, closes it as the
# window manager would, and expects exit status 0.
set -euo pipefail
program=${1:-/usr/bin/vornelik}

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$program"
fi
openbox >/dev/null 2>&1 &
windowManager=$!
trap 'kill $windowManager 2>/dev/null || true' EXIT
# A window mapped while the window manager is still starting can be lost to it.
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done

"$program" &
vornelik=$!
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Vornelik$' >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Vornelik$' >/dev/null || { echo "no window appeared" >&2; exit 1; }
wmctrl -c Vornelik
status=0
wait "$vornelik" || status=$?
[ "$status" -eq 0 ] || { echo "vornelik ended with status $status" >&2; exit 1; }
echo "installed vornelik started and closed cleanly"
