# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Sourced by the tests that need an X server: start_own_x_server <folder> [WxH] starts
# Xvfb on a free display, with a screen of 1280x1024 unless told otherwise, and exports
# DISPLAY once a client gets through; stop_own_x_server ends it again (harmless when it
# never started).

xvfb_pid=

start_own_x_server() {
    local work=$1
    local size=${2:-1280x1024}
    # -displayfd picks a free display and reports its number once the server accepts clients.
    # -noreset: by default the server resets when its last client leaves, and refuses the
    # next one meanwhile, which the check below would otherwise provoke.
    Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    export DISPLAY=":$(cat "$work/display")"
    # Wait until a client gets through.
    for _ in $(seq 100); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return
        sleep 0.1
    done
    echo "no client reaches the X server on $DISPLAY"
    exit 1
}

stop_own_x_server() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" || true
    fi
}
