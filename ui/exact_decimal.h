// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string>

namespace lumidip {

// The decimal digits of a double's magnitude: |v| = 0.Digits × 10^Exponent, with neither
// leading nor trailing zeros in Digits. Zero has no digits.
struct DecimalDigits {
    std::string Digits;
    int Exponent = 0;
};

// Every decimal digit of |v| (at most 767), so that rounding decides on the value the
// double really holds rather than on a shorter text of it. v must be finite.
DecimalDigits ExactDigits(double v);

// Keeps the first `keep` digits, rounded half away from zero. `keep` may be 0 or negative
// when the rounding place lies left of the first digit: 0.0005 to three decimals is
// keep = 0 and becomes 0.001, 0.0004 becomes zero.
DecimalDigits RoundHalfAwayFromZero(DecimalDigits exact, int keep);

}  // namespace lumidip
