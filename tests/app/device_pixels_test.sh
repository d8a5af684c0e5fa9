#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Runs the program under a scale factor on its own X server and checks that the screen's
# pixels of the plot are the core's drawing at that many device pixels, one for one: after
# a compute, and after a compute that breaks the curve part of the way with a field typed
# afterwards and not computed. The clipboard still gets the 750 x 500 picture.
# Usage: device_pixels_test.sh <lumidip> <plot_reference> <scenario_player> <factor>
set -euo pipefail
lumidip=$1
reference=$2
player=$3
factor=$4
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

# Room for the table's window at 200 %, so that it is arranged as the table builds it.
start_own_x_server "$work" 2400x1800
"$player" layout >"$work/layout.json"

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$factor LC_ALL=de_DE.UTF-8 "$lumidip" &
app_pid=$!
windows=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lumidip$') || { echo "no window named Lumidip"; exit 1; }
window=${windows%%$'\n'*}

type_into() {
    click "$1"
    xdotool key --window "$window" ctrl+a
    xdotool type --window "$window" "$2"
}

# Waits until the screen's plot is the core's drawing of the case, as a repaint may lag.
expect_plot() {
    local box
    box=$(control_box Image1)
    for _ in $(seq 50); do
        xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$work/shown.png"
        # shellcheck disable=SC2086 # four numbers
        if "$reference" "$1" "$work/shown.png" $box 2>"$work/differences"; then
            return
        fi
        sleep 0.1
    done
    echo "case $1 at factor $factor: $(cat "$work/differences")"
    exit 1
}

click Button7
click Button1
expect_plot compute

click Button6
paste_picture "$work/pasted.png"
"$reference" compute "$work/pasted.png"

type_into Edit3 3
type_into Edit4 0
click Button1
box=
for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Lumidip$' | grep -vx "$window" | head -n 1) && [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || { echo "no error box"; exit 1; }
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Lumidip$' | grep -qvx "$window" || break
    sleep 0.1
done
type_into Edit4 0,2
expect_plot broken
