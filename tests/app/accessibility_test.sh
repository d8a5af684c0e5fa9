#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Gives accessibility_test.py an X server, a D-Bus session and a PulseAudio server of
# their own (the curve must really play to be heard as playing); the session starts the
# accessibility bus and its registry when the test first asks for them, and ends them with
# itself.
# Usage: accessibility_test.sh <lumidip> <intro.svg> <scenario_player>
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=own_x_server.sh
source "$here/own_x_server.sh"
# shellcheck source=own_sound_server.sh
source "$here/own_sound_server.sh"

work=$(mktemp -d)
cleanup() {
    stop_own_sound_server
    stop_own_x_server
    rm -rf "$work"
}
trap cleanup EXIT

start_own_x_server "$work"
start_own_sound_server "$work" lumidip_null
# Qt and the bus want a private runtime folder.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Debian's pyatspi belongs to the system's Python, whatever python3 comes first on PATH.
dbus-run-session -- /usr/bin/python3 "$here/accessibility_test.py" "$1" "$2" "$3"
