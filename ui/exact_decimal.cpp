// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/exact_decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace lumidip {
namespace {

// One digit before the point and this many after hold the whole exact expansion.
constexpr int ExactPrecision = 766;

void RemoveTrailingZeros(std::string& digits)
{
    digits.erase(digits.find_last_not_of('0') + 1);
}

}  // namespace

DecimalDigits ExactDigits(double v)
{
    if (v == 0) {
        return {};
    }
    // "d.ddd…e±xxx": 1 + 1 + 766 + at most 5 characters.
    std::array<char, 800> buffer;
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(v),
                                    std::chars_format::scientific, ExactPrecision)
                          .ptr;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = text.find('e');

    DecimalDigits result;
    result.Digits.reserve(e);
    result.Digits += text[0];
    result.Digits += text.substr(2, e - 2);
    RemoveTrailingZeros(result.Digits);

    int exponent = 0;
    std::from_chars(text.data() + e + 2, end, exponent);
    // The text puts one digit before the point, DecimalDigits none.
    result.Exponent = (text[e + 1] == '-' ? -exponent : exponent) + 1;
    return result;
}

DecimalDigits RoundHalfAwayFromZero(DecimalDigits exact, int keep)
{
    if (keep < 0) {
        return {};
    }
    if (static_cast<std::size_t>(keep) >= exact.Digits.size()) {
        return exact;
    }
    // The digits are exact, so a first dropped digit of 5 or more means at least half a
    // unit of the last kept place: a tie and everything above it round up in magnitude.
    const bool up = exact.Digits[static_cast<std::size_t>(keep)] >= '5';
    exact.Digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // Nines that carry become trailing zeros and go; a carry out of the first digit
        // makes a new leading 1 (0.9995 → 0.1 × 10^1).
        while (!exact.Digits.empty() && exact.Digits.back() == '9') {
            exact.Digits.pop_back();
        }
        if (exact.Digits.empty()) {
            exact.Digits.push_back('1');
            ++exact.Exponent;
        } else {
            ++exact.Digits.back();
        }
    }
    RemoveTrailingZeros(exact.Digits);
    if (exact.Digits.empty()) {
        return {};
    }
    return exact;
}

}  // namespace lumidip
