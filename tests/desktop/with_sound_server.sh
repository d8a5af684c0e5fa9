#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Runs the command under a PulseAudio server of its own with a null sink, so that the
# window's sound really plays, into nothing, on any machine.
set -euo pipefail
here=$(dirname "$0")
work=$(mktemp -d)
# shellcheck source=../app/own_sound_server.sh
source "$here/../app/own_sound_server.sh"
trap 'stop_own_sound_server; rm -rf "$work"' EXIT
start_own_sound_server "$work" lumidip_null
"$@"
