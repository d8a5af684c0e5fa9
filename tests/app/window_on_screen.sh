# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Sourced by the tests that work the program's window on an X server as a user would.
# The caller sets work (a folder holding layout.json, scenario_player's layout), player
# (scenario_player) and window (the window's X id), and factor where the program runs
# under a scale factor.
#   control_box NAME   the control's box in the window in device pixels, "left top width
#                      height": its place in its panel plus the panel's in the window
#   click NAME         a click in the middle of that box, logged with the control's caption
#   paste_picture OUT  what the clipboard holds as PNG, read by another program, into OUT
# shellcheck shell=bash disable=SC2154 # work, player and window are the caller's

control_box() {
    python3 - "$work/layout.json" "$1" "${factor:-1}" <<'PY'
import json
import sys

controls = {control["name"]: control for control in json.load(open(sys.argv[1]))["controls"]}
factor = float(sys.argv[3])
control = controls[sys.argv[2]]
width, height = control["rect"]["width"], control["rect"]["height"]
x = y = 0
while control["kind"] != "Form":
    x, y = x + control["rect"]["left"], y + control["rect"]["top"]
    control = controls[control["parent"]]
print(round(x * factor), round(y * factor), round(width * factor), round(height * factor))
PY
}

click() {
    local left top width height
    echo "clicks $1, \"$("$player" caption "$1")\""
    read -r left top width height <<<"$(control_box "$1")"
    xdotool mousemove --window "$window" $((left + width / 2)) $((top + height / 2)) click 1
}

paste_picture() {
    for _ in $(seq 100); do
        if xclip -selection clipboard -t image/png -o >"$1" 2>/dev/null && [ -s "$1" ]; then
            return
        fi
        sleep 0.1
    done
    echo "no PNG on the clipboard"
    exit 1
}
