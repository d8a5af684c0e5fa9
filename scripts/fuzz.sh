#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Builds the libFuzzer targets (clang++, AddressSanitizer + UndefinedBehaviorSanitizer) and
# runs each for a fixed time: the seconds given as the first argument, else in
# LUMIDIP_FUZZ_SECONDS, else 30. Each run starts from the committed seeds in
# tests/fuzz/corpus/<target> and keeps what it finds in build/fuzz/corpus/<target>, so
# a later run goes on from there. A failing input is saved in build/fuzz/artifacts/ and
# fails the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

seconds=${1:-${LUMIDIP_FUZZ_SECONDS:-30}}

bash scripts/install-deps.sh
cmake --preset fuzz
cmake --build --preset fuzz --parallel "$(nproc)"

build=build/fuzz
mkdir -p "$build/artifacts" "$build/logs"
targets=(parse_number format wu_line command repeated_sum scaled_plot)

# Each target is one process on one core for its seconds: as many run side by side as
# there are cores, so each still gets its whole time.
fuzz() {
    local target=$1
    mkdir -p "$build/corpus/$target"
    # -timeout turns a hang into a failure: no single input may take seconds.
    "$build/tests/fuzz/fuzz_$target" "$build/corpus/$target" "tests/fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=5 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" > "$build/logs/$target.log" 2>&1
}
at_once=$(nproc)
failed=()
for ((first = 0; first < ${#targets[@]}; first += at_once)); do
    running=("${targets[@]:first:at_once}")
    pids=()
    for target in "${running[@]}"; do
        echo "== fuzz $target for $seconds s =="
        fuzz "$target" &
        pids+=($!)
    done
    for i in "${!running[@]}"; do
        if ! wait "${pids[$i]}"; then
            failed+=("${running[$i]}")
            cat "$build/logs/${running[$i]}.log"
        fi
    done
done
for target in "${targets[@]}"; do
    grep -h '^stat::number_of_executed_units' "$build/logs/$target.log" | sed "s/^/$target: /"
done
echo "fuzz: $(( ${#targets[@]} - ${#failed[@]} )) passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
