#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Runs the program on its own X server and its own PulseAudio server, whose one output is a
# null sink, and records that sink's monitor while a user plays the curve: the intro
# page's button and the compute by mouse clicks, then the sound's shortcut, which plays
# the curve to its end; then the sound button by a click and the key table's key that
# silences a second later. The recording must hold the core's samples
# (sound_compare.py); the end button quits.
# Usage: sound_test.sh <lumidip> <scenario_player>
set -euo pipefail
lumidip=$1
player=$2
here=$(dirname "$0")
# shellcheck source=own_x_server.sh
source "$here/own_x_server.sh"
# shellcheck source=own_sound_server.sh
source "$here/own_sound_server.sh"
# shellcheck source=window_on_screen.sh
source "$here/window_on_screen.sh"

work=$(mktemp -d)
app_pid=
record_pid=
cleanup() {
    for pid in "$app_pid" "$record_pid"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid"
            wait "$pid" || true
        fi
    done
    stop_own_sound_server
    stop_own_x_server
    rm -rf "$work"
}
trap cleanup EXIT

start_own_x_server "$work"
start_own_sound_server "$work" lumidip_test
"$player" layout >"$work/layout.json"
printf 'compute\nsound play\n' | "$player" sound , >"$work/expected.raw"

parec -d lumidip_test.monitor --raw --format=s16le --rate=48000 --channels=1 --latency-msec=20 >"$work/recorded.raw" &
record_pid=$!

QT_QPA_PLATFORM=xcb LC_ALL=de_DE.UTF-8 "$lumidip" &
app_pid=$!
windows=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lumidip$') || { echo "no window named Lumidip"; exit 1; }
window=${windows%%$'\n'*}

sound_button=$(python3 -c 'import json,sys; print(next(c["name"] for c in json.load(open(sys.argv[1]))["controls"] if c["role"] == "sound"))' "$work/layout.json")
# The key table's key for an action on a button, as xdotool names it.
key_for() {
    python3 - "$work/layout.json" "$1" <<'PY'
import json
import sys

keys = json.load(open(sys.argv[1]))["keys"]["Button"]
name = next(key for key, action in keys.items() if action == sys.argv[2])
xdotool = {"Ctrl": "ctrl", "Shift": "shift", "Alt": "alt", "Meta": "super", "Enter": "Return", "Space": "space",
           "PageUp": "Prior", "PageDown": "Next"}
print("+".join(xdotool.get(part, part) for part in name.split("+")))
PY
}
listen=$(key_for listen)
silence=$(key_for silence)

click Button7
click Button1
sleep 0.5
xdotool key --clearmodifiers "$listen"
sleep 4.5 # the whole curve, 3 s, and some silence after it
click "$sound_button"
sleep 1
xdotool key --clearmodifiers "$silence"
sleep 1.5

kill "$record_pid"
wait "$record_pid" || true
record_pid=

python3 "$here/sound_compare.py" "$work/expected.raw" "$work/recorded.raw"

click Button2
timeout 30 tail --pid="$app_pid" -f /dev/null || { echo "the program did not end"; exit 1; }
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }
