#!/usr/bin/env bash
# Starts an installed vornelik under Xvfb with openbox, waits for its window, closes it as the
# window manager would, and expects exit status 0. Usage: tools/smoke-installed.sh [program]
set -euo pipefail
source "$(dirname "$0")/desktop.sh"
on_virtual_display "$0" "$@"
program=${1:-/usr/bin/vornelik}
start_window_manager

"$program" &
vornelik=$!
wait_for_vornelik "$vornelik"
wmctrl -c Vornelik
status=0
wait "$vornelik" || status=$?
[ "$status" -eq 0 ] || { echo "vornelik ended with status $status" >&2; exit 1; }
echo "installed vornelik started and closed cleanly"
