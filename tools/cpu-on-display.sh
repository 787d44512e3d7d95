#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On the display it is given (tests/with_display.sh runs it), with openbox: starts the program
# with the given arguments, lets it run a second, and prints its processor use over the given
# seconds in per cent of one core (all its threads, user and system).
# Usage: cpu-on-display.sh SECONDS PROGRAM ARGUMENTS...
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/desktop.sh
seconds=$1
shift
start_window_manager
"$@" >/dev/null 2>&1 &
pid=$!
wait_for_vornelik "$pid"
sleep 2
cpu() { cat /proc/"$pid"/task/*/schedstat | awk '{sum += $1} END {printf "%d", sum}'; }
t0=$(date +%s.%N); c0=$(cpu)
sleep "$seconds"
t1=$(date +%s.%N); c1=$(cpu)
echo "scale=6; 100 * ($c1 - $c0) / 1000000000 / ($t1 - $t0)" | bc | xargs printf '%.2f\n'
kill "$pid"
wait "$pid" 2>/dev/null || true
