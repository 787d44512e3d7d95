#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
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
