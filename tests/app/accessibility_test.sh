#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Gives accessibility_test.py an X server and a D-Bus session of their own; the session
# starts the accessibility bus and its registry when the test first asks for them, and
# ends them with itself.
# Usage: accessibility_test.sh <lumidip> <intro.svg>
set -euo pipefail
here=$(dirname "$0")

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display and reports its number once the server accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
# When a lower display was taken, the program has been seen to fail to reach the server
# just after it reported its number: wait until a client gets through.
for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
# Qt and the bus want a private runtime folder.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Debian's pyatspi belongs to the system's Python, whatever python3 comes first on PATH.
dbus-run-session -- /usr/bin/python3 "$here/accessibility_test.py" "$1" "$2"
