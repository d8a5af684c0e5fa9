// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <cstdint>

namespace lumidip {

// The value `sum` holds after `count` times `sum = sum + step` in double arithmetic
// (round to nearest, ties to even), bit for bit, including the sign of a zero. Within
// one binade the additions advance by a fixed number of units in the last place, so
// the cost is a few operations per binade the sum passes, not one per addition.
// Examples: RepeatedSum(0, 0.1, UINT64_MAX) = 2^50 and RepeatedSum(0, 1, UINT64_MAX)
// = 2^53, where the step falls to half a unit or less and the sum sticks.
double RepeatedSum(double start, double step, std::uint64_t count);

}  // namespace lumidip
