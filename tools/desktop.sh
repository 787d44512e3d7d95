# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tools that run Vornelik on a virtual X display with a window manager.

# Runs the calling script again under xvfb-run (1280 × 1024, 24 bits) unless a display is set.
# Call as: on_virtual_display "$0" "$@"
on_virtual_display() {
    if [ -z "${DISPLAY:-}" ]; then
        exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
    fi
}

# Starts openbox and waits until it manages windows: a window mapped while the window manager
# is still starting can be lost to it.
start_window_manager() {
    openbox >/dev/null 2>&1 &
    window_manager=$!
    trap 'kill $window_manager 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        wmctrl -m >/dev/null 2>&1 && return
        sleep 0.1
    done
    echo "openbox did not start" >&2
    return 1
}

# Waits up to ten seconds for the window titled Vornelik of the process with the given id (the
# window of one that has just ended may still stand for a moment); sets window, left and top
# (the window's top-left corner on the screen, where its menu bar begins).
wait_for_vornelik() {
    window=
    for _ in $(seq 2000); do
        window=$(xdotool search --all --onlyvisible --pid "$1" --name '^Vornelik$' 2>/dev/null | head -1) &&
            [ -n "$window" ] && break
        sleep 0.005
    done
    [ -n "$window" ] || { echo "the window did not appear" >&2; return 1; }
    left=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
    top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
}

# The menu item Start stands first on the menu bar.
choose_start() {
    xdotool mousemove $((left + 24)) $((top + 10)) click 1
}
