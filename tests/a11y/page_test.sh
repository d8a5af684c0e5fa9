#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Gives page_test.py an X server, a D-Bus session, an accessibility bus and a PulseAudio
# server of its own, and the browser a window there: a screen reader reads only what a
# window shows, and hears the curve as playing only where an engine has an output to play
# it on.
# Usage: page_test.sh <chromium|firefox|webkit> <lumidip.html> <scenario_player>
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=../app/own_x_server.sh
source "$here/../app/own_x_server.sh"
# shellcheck source=../app/own_sound_server.sh
source "$here/../app/own_sound_server.sh"

[ -f "$2" ] || { echo "no page at $2: build it with cmake --preset web && cmake --build --preset web"; exit 1; }

work=$(mktemp -d)
cleanup() {
    stop_own_sound_server
    stop_own_x_server
    rm -rf "$work"
}
trap cleanup EXIT

start_own_x_server "$work"
start_own_sound_server "$work" lumidip_null
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LUMIDIP_A11Y_WORK="$work"

# The bus comes up before the browser looks for it; the session ends it with itself.
# Debian's pyatspi belongs to the system's Python, whatever python3 comes first on PATH.
dbus-run-session -- bash -c '/usr/libexec/at-spi-bus-launcher --launch-immediately & exec /usr/bin/python3 "$@"' \
    page_test "$here/page_test.py" "$@"
