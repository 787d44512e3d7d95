#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's own options in every form the program accepts reach Qt: with no display at all, the
# window opens on the platform asked for and keeps running, where Qt, passed over, would try
# the X server and abort. Usage: qt_option_forms.sh PROGRAM
set -u
program=$1
failed=0
for form in "-platform=offscreen" "--platform=offscreen" "-platform offscreen" "--platform offscreen" \
            "-style=Fusion -platform=offscreen" "--duljina 3 --platform=offscreen --start"; do
    # shellcheck disable=SC2086 # the form is several arguments
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$(mktemp -d)" \
        "$program" $form >/dev/null 2>&1 &
    pid=$!
    sleep 2
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid" 2>/dev/null
        echo "ok: $form"
    else
        wait "$pid"
        echo "FAILED: $form ended with status $?"
        failed=$((failed + 1))
    fi
done
[ "$failed" -eq 0 ]
