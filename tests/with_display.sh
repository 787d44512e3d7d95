#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own: Xvfb picks a free display number itself and writes it
# to a pipe (-displayfd), so two tests never race for one. The command starts once the server
# answers, and the script returns once the server has ended. The server never resets: a reset
# when its last client leaves (the check that it answers, or a program between two cases) would
# refuse whoever connects in that moment. Usage: with_display.sh WxH COMMAND...
set -euo pipefail
screen=$1
shift

number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$number_file" 2>/dev/null &
server=$!

stop_server() {
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
}
trap 'stop_server; rm -f "$number_file"' EXIT

for _ in $(seq 200); do
    [ -s "$number_file" ] && break
    kill -0 "$server" 2>/dev/null || { echo "with_display: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
display=:$(head -n 1 "$number_file")
for _ in $(seq 200); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
done
DISPLAY=$display xdpyinfo >/dev/null 2>&1 || { echo "with_display: $display does not answer" >&2; exit 1; }

status=0
DISPLAY=$display "$@" || status=$?
exit "$status"
