#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the real window under Xvfb (1280 × 1024) with openbox: stopped, then after most
# of a pass of the default fields, and a small copy of the second with the layout alone for the
# docs/using.md (docs/vornelik.png); then the two views, each cut to what it shows
# (docs/components.png, docs/wave.png), and the cross-section of a two-pole and of a four-pole
# machine (docs/cross-section.png, docs/cross-section-p2.png), and a rotor running up in the
# single phase's field after a push (docs/rotor.png), and the reference frames of unequal
# amplitudes (docs/frames.png). Usage: tools/screenshots.sh [output folder]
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

# The components of an unbalanced set, and the wave of the symmetric one, started from the
# command line.
"$program" --start --komponente --amplituda-1 10 --amplituda-2 6 --amplituda-3 3 >>"$out/vornelik.log" 2>&1 &
vornelik=$!
wait_for_vornelik "$vornelik"
sleep 6.7
import -window root -depth 8 "$out/components-window.png"
kill "$vornelik"
convert "$out/components-window.png" -crop 470x320+290+290 +repage -strip -colors 32 "$out/components.png"
"$program" --start --val >>"$out/vornelik.log" 2>&1 &
vornelik=$!
wait_for_vornelik "$vornelik"
sleep 4.5
import -window root -depth 8 "$out/wave-window.png"
kill "$vornelik"
convert "$out/wave-window.png" -crop 1175x610+0+0 +repage -strip -colors 32 "$out/wave.png"
for poles in 1 2; do
    "$program" --start --presjek --parovi-polova "$poles" >>"$out/vornelik.log" 2>&1 &
    vornelik=$!
    wait_for_vornelik "$vornelik"
    sleep 3.2
    import -window root -depth 8 "$out/cross-section-$poles-window.png"
    kill "$vornelik"
done
# The diagram and the machine beside it, so that the resultant and the field's axis are seen together.
convert "$out/cross-section-1-window.png" -crop 840x570+290+40 +repage -strip -colors 32 "$out/cross-section.png"
convert "$out/cross-section-2-window.png" -crop 380x380+760+50 +repage -strip -colors 32 "$out/cross-section-p2.png"
# A single phase's rotor, pushed counter-clockwise at once (F9), a second and a half on: the dot
# climbs the sum of the two components' curves, which crosses zero at standstill.
"$program" --start --rotor --amplituda-2 0 --amplituda-3 0 >>"$out/vornelik.log" 2>&1 &
vornelik=$!
wait_for_vornelik "$vornelik"
sleep 0.5
xdotool key F9
sleep 1.5
import -window root -depth 8 "$out/rotor-window.png"
kill "$vornelik"
convert "$out/rotor-window.png" -crop 360x560+770+40 +repage -strip -colors 32 "$out/rotor.png"
# The reference frames of unequal amplitudes: the turning d and q axes in the diagram, and beside it
# the pass so far in alpha-beta and d-q, where the inverse component ripples at twice the frequency,
# with the zero sequence.
"$program" --start --okviri --amplituda-2 6 --amplituda-3 3 --language en >>"$out/vornelik.log" 2>&1 &
vornelik=$!
wait_for_vornelik "$vornelik"
sleep 3.7
import -window root -depth 8 "$out/frames-window.png"
kill "$vornelik"
convert "$out/frames-window.png" -crop 870x570+290+30 +repage -strip -colors 32 "$out/frames.png"
echo "screenshots in $out/"
