#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program at Brzina 1 under Xvfb with openbox for the given minutes (60 unless
# told) and reports how its resident memory grew after the first minute.
# Usage: tools/soak.sh [minutes]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/desktop.sh
on_virtual_display "$0" "$@"
minutes=${1:-60}
start_window_manager

./build/vornelik >/dev/null 2>&1 &
pid=$!
wait_for_vornelik "$pid"
choose_start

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
