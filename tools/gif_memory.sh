#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How much memory `--export` takes to make a GIF of five periods with every view at the largest
# scale: the peak resident memory of the whole pass, and of the same pass given up (SIGTERM) a few
# seconds in, which holds the pictures' buffers but only the first frames. A GIF is written frame
# by frame as it is made, so the two should be about the same, however large the file.
# Usage: tools/gif_memory.sh [program] [seconds before giving up]   (build/vornelik, 5)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/vornelik}")
seconds=${2:-5}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export_pass() {
    env -u DISPLAY /usr/bin/time -f %M -o "$folder/peak" "$program" --duljina 5 --komponente --val --presjek \
        --rotor --parovi-polova 4 --projektor --export-zoom 4 --export "$folder/pass.gif" 2>/dev/null
}
export_pass
echo "whole pass: peak $(cat "$folder/peak") kB, file $(stat -c %s "$folder/pass.gif") bytes"
export_pass &
sleep "$seconds"
# Only this pass's own program, the child of time.
pkill -TERM -P "$(pgrep -n -P $! time)" || true
wait || true
echo "given up after $seconds s: peak $(tail -n 1 "$folder/peak") kB"
