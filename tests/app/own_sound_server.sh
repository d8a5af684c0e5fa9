# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Sourced by the tests that play sound: start_own_sound_server <folder> <sink> starts a
# PulseAudio server of the test's own, in that folder, whose one output is a null sink of
# the core's format (48 kHz, 16 bit, mono) named <sink>, and exports PULSE_SERVER for
# its clients; stop_own_sound_server ends it again (harmless when it never started).
# Neither the user's server nor the user's home is touched.

pulse_pid=

start_own_sound_server() {
    local work=$1 sink=$2
    mkdir -p "$work/pulse-run" "$work/pulse-home"
    chmod 700 "$work/pulse-run"
    HOME="$work/pulse-home" XDG_RUNTIME_DIR="$work/pulse-run" \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
        -L module-native-protocol-unix \
        -L "module-null-sink sink_name=$sink rate=48000 format=s16le channels=1" \
        >"$work/pulseaudio.log" 2>&1 &
    pulse_pid=$!
    export PULSE_SERVER="unix:$work/pulse-run/pulse/native"
    # No cookie of the user's, and no server of the user's started behind the test's back.
    export PULSE_COOKIE="$work/pulse-home/cookie"
    export HOME="$work/pulse-home"
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && return
        sleep 0.1
    done
    echo "PulseAudio did not start"
    cat "$work/pulseaudio.log"
    exit 1
}

stop_own_sound_server() {
    if [ -n "$pulse_pid" ]; then
        kill "$pulse_pid" 2>/dev/null || true
        wait "$pulse_pid" || true
    fi
}
