#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the built program under Xvfb (1280 × 1024) with openbox, each figure the median of
# several runs: time from start to the window shown; processor use (processor time of all its
# threads over wall time, from /proc) stopped and animating at Brzina 1 and 10; peak resident
# memory; the same at Brzina 1 on a 4K screen, zoomed to fit and not; then frames per second from
# bench/pace_bench. Usage: tools/benchmark.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/desktop.sh
on_virtual_display "$0" "$@"
runs=${1:-5}
program=$PWD/build/vornelik
start_window_manager

# Processor time of all the threads of a process, in nanoseconds (user and system together).
cpu_nanoseconds() { cat /proc/"$1"/task/*/schedstat | awk '{sum += $1} END {printf "%d", sum}'; }
now() { date +%s.%N; }

# Processor use of a process over the given seconds, in per cent of one core.
cpu_percent() {
    local pid=$1 seconds=$2 t0 c0 t1 c1
    t0=$(now); c0=$(cpu_nanoseconds "$pid")
    sleep "$seconds"
    t1=$(now); c1=$(cpu_nanoseconds "$pid")
    echo "scale=6; 100 * ($c1 - $c0) / 1000000000 / ($t1 - $t0)" | bc | xargs printf '%.2f\n'
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

declare -a startup stopped speed1 speed10 peak
for run in $(seq "$runs"); do
    start=$(now)
    "$program" >/dev/null 2>&1 &
    pid=$!
    wait_for_vornelik "$pid"
    startup+=("$(echo "1000 * ($(now) - $start)" | bc | xargs printf '%.0f')")
    sleep 1
    stopped+=("$(cpu_percent "$pid" 10)")

    choose_start
    sleep 1
    speed1+=("$(cpu_percent "$pid" 5)")

    # Brzina stands at 2760, 7200 twips; its text replaced while the animation runs.
    xdotool mousemove $((left + 196)) $((top + 500)) click 1 key ctrl+a type 10
    sleep 1
    speed10+=("$(cpu_percent "$pid" 5)")
    peak+=("$(awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status")")
    wmctrl -c Vornelik
    wait "$pid"
    echo "run $run: start ${startup[-1]} ms; cpu stopped ${stopped[-1]} %, Brzina 1 ${speed1[-1]} %, Brzina 10 ${speed10[-1]} %; peak ${peak[-1]} MB"
done

echo
echo "window shown after start: $(printf '%s\n' "${startup[@]}" | median) ms"
echo "processor use stopped:    $(printf '%s\n' "${stopped[@]}" | median) % of a core"
echo "processor use, Brzina 1:  $(printf '%s\n' "${speed1[@]}" | median) % of a core"
echo "processor use, Brzina 10: $(printf '%s\n' "${speed10[@]}" | median) % of a core"
echo "peak resident memory:     $(printf '%s\n' "${peak[@]}" | median) MB"

# A 4K projector, 3840 × 2160, on a server of its own: animating at Brzina 1, zoomed to fit and not.
declare -a zoomed unzoomed
for run in $(seq "$runs"); do
    zoomed+=("$(tests/with_display.sh 3840x2160 tools/cpu-on-display.sh 10 "$program" --zoom fit --start)")
    unzoomed+=("$(tests/with_display.sh 3840x2160 tools/cpu-on-display.sh 10 "$program" --start)")
done
echo "processor use, 4K, zoom fit: $(printf '%s\n' "${zoomed[@]}" | median) % of a core"
echo "processor use, 4K, no zoom:  $(printf '%s\n' "${unzoomed[@]}" | median) % of a core"

echo
./build/bench/pace_bench 2>/dev/null
