#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Installs what is missing, builds, and runs the whole test suite: the web edition with
# the core's tests in WebAssembly under node, then the optimised build and the build
# under AddressSanitizer + UndefinedBehaviorSanitizer, then the core's tests on 32- and
# 64-bit ARM under qemu-user and on x86-64 with a long double as wide as a double; then
# each fuzz target briefly. Each stage's time is printed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

stages=()
stage() {  # stage NAME COMMAND...: runs the command and keeps its time for the summary
    local name=$1 started=$SECONDS
    shift
    echo "== $name =="
    "$@"
    stages+=("$(printf '%-24s %5d s' "$name" $((SECONDS - started)))")
    echo "== $name: $((SECONDS - started)) s =="
}

stage install bash scripts/install-deps.sh
jobs=$(nproc)

# Run one after another, the dev tree's browser and screen-reader tests (each with its
# own browser and X server) would take most of CI's time: a third as many as there are
# cores run side by side, and two at least, since each keeps a core busy only about two
# thirds of its time. The ARM presets set their own; the other trees' tests run one a core.
browsers_at_once=$(( (jobs + 2) / 3 ))
[ "$browsers_at_once" -ge 2 ] || browsers_at_once=2

# The web tree comes first: the browser tests of the dev tree open build/web/lumidip.html.
for preset in web dev asan armhf arm64 x86-64-ld64; do
    stage "$preset configure" cmake --preset "$preset" -DBUILD_TESTING=ON
    stage "$preset build" cmake --build --preset "$preset" --parallel "$jobs"
    if [ "$preset" = dev ]; then
        stage "$preset tests" ctest --preset "$preset" --parallel "$browsers_at_once"
    elif [ "$preset" = armhf ] || [ "$preset" = arm64 ]; then
        stage "$preset tests" ctest --preset "$preset"
    else
        stage "$preset tests" ctest --preset "$preset" --parallel "$jobs"
    fi
done
stage fuzz bash scripts/fuzz.sh

echo "== time of each stage, $jobs cores =="
printf '%s\n' "${stages[@]}"
echo "all stages: $SECONDS s"
echo "stages: ${#stages[@]} passed, 0 failed"
