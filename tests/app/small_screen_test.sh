#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Gives small_screen_test its own X server with a 1366 × 768 screen, shown at 200 %
# (QT_SCALE_FACTOR=2): 683 × 384 logical px, smaller than the table's window. With a
# second argument, the screens the test takes are saved as <prefix>-<what>.png, to look at.
# Usage: small_screen_test.sh <small_screen_tests> [<prefix>]
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=own_x_server.sh
source "$here/own_x_server.sh"

work=$(mktemp -d)
cleanup() {
    stop_own_x_server
    rm -rf "$work"
}
trap cleanup EXIT

start_own_x_server "$work" 1366x768
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 LC_ALL=de_DE.UTF-8
SMALL_SCREEN_SHOTS=${2:-} "$1"

