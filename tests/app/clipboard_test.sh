#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Runs the program on its own X server and uses it as a user would: the intro page's
# button, the compute and the clipboard button by mouse clicks, then pastes the clipboard
# from another process and checks it holds the plot picture; the end button quits.
# After the paste it takes the screenshot of the whole window that the README shows
# (doc/lumidip-window.png is a copy of it).
# Usage: clipboard_test.sh <lumidip> <plot_reference> <scenario_player> <screenshot.png>
set -euo pipefail
lumidip=$1
reference=$2
player=$3
screenshot=$4
# shellcheck source=own_x_server.sh
source "$(dirname "$0")/own_x_server.sh"
# shellcheck source=window_on_screen.sh
source "$(dirname "$0")/window_on_screen.sh"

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
"$player" layout >"$work/layout.json"

QT_QPA_PLATFORM=xcb LC_ALL=de_DE.UTF-8 "$lumidip" &
app_pid=$!
windows=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lumidip$') || { echo "no window named Lumidip"; exit 1; }
window=${windows%%$'\n'*}

click Button7
click Button1
click Button6

paste_picture "$work/pasted.png"
"$reference" compute "$work/pasted.png"

# By the time the paste came back the compute's repaint has long been on the screen.
xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
[ -s "$screenshot" ] || { echo "no screenshot of the window"; exit 1; }

click Button2
status=0
timeout 30 tail --pid="$app_pid" -f /dev/null || { echo "the program did not end"; exit 1; }
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }
