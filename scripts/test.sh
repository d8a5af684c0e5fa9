#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Installs what is missing, builds, and runs the whole test suite twice: optimised, and
# under AddressSanitizer + UndefinedBehaviorSanitizer; then each fuzz target briefly.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh
jobs=$(nproc)

for preset in dev asan; do
    echo "== $preset build =="
    cmake --preset "$preset" -DBUILD_TESTING=ON
    cmake --build --preset "$preset" --parallel "$jobs"
    ctest --preset "$preset"
done
bash scripts/fuzz.sh
