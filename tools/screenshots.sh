#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the real window under Xvfb (1280 × 1024) with openbox: stopped, then after most
# of a pass of the default fields, and a small copy of the second with the layout alone for the
# README (docs/vornelik.png). Usage: tools/screenshots.sh [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/desktop.sh
on_virtual_display "$0" "$@"
out=${1:-screenshots}
mkdir -p "$out"
program=$PWD/build/vornelik
[ -x "$program" ] || { echo "build first: ./setup.sh test" >&2; exit 1; }
start_window_manager

"$program" >"$out/vornelik.log" 2>&1 &
vornelik=$!
wait_for_vornelik "$vornelik"
sleep 1
import -window root -depth 8 "$out/stopped.png"
choose_start
sleep 11.5   # most of a pass of 720 frames at 60 Hz
import -window root -depth 8 "$out/after-a-pass.png"
kill "$vornelik"
# The title bar, the menu bar and the layout's 753 × 561 pixels, in few colours to stay small.
convert "$out/after-a-pass.png" -crop 760x610+0+0 +repage -strip -colors 32 "$out/vornelik.png"
echo "screenshots in $out/"
