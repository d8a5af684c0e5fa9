#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Runs the program on its own X server and uses it as a user would: "zur Simulation",
# "Kurve berechnen und zeichnen" and "Clipboard" by mouse clicks, then pastes the
# clipboard from another process and checks it holds the plot picture; "Ende" quits.
# Usage: clipboard_test.sh <lumidip> <plot_reference>
set -euo pipefail
lumidip=$1
reference=$2
# shellcheck source=own_x_server.sh
source "$(dirname "$0")/own_x_server.sh"

work=$(mktemp -d)
app_pid=
cleanup() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid"
        wait "$app_pid" || true
    fi
    stop_own_x_server
    rm -rf "$work"
}
trap cleanup EXIT

start_own_x_server "$work"

QT_QPA_PLATFORM=xcb LC_ALL=de_DE.UTF-8 "$lumidip" &
app_pid=$!
windows=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lumidip$') || { echo "no window named Lumidip"; exit 1; }
window=${windows%%$'\n'*}

# Clicks the middle of a button: its panel's place in the window plus its place in the
# panel plus half its size.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}
click $((8 + 784 + 153 / 2)) $((8 + 296 + 41 / 2))   # Button7 "zur Simulation"
click $((368 + 46 + 235 / 2)) $((516 + 16 + 25 / 2)) # Button1 "Kurve berechnen und zeichnen"
click $((8 + 224 + 105 / 2)) $((516 + 96 + 25 / 2))  # Button6 "Clipboard"

pasted="$work/pasted.png"
for _ in $(seq 100); do
    if xclip -selection clipboard -t image/png -o >"$pasted" 2>/dev/null && [ -s "$pasted" ]; then
        break
    fi
    sleep 0.1
done
[ -s "$pasted" ] || { echo "no PNG on the clipboard"; exit 1; }
"$reference" "$pasted"

click $((8 + 224 + 105 / 2)) $((516 + 136 + 25 / 2)) # Button2 "Ende"
status=0
timeout 30 tail --pid="$app_pid" -f /dev/null || { echo "the program did not end"; exit 1; }
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }
