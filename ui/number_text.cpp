// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "ui/exact_decimal.h"
#include "ui/utf8.h"

namespace lumidip {
namespace {

constexpr int GeneralDigits = 15;
constexpr int ReadoutDigits = 8;
constexpr int ReadoutDecimals = 3;

// The digit of weight 10^(Exponent − 1 − i); places outside the kept digits are zeros.
char DigitAt(const DecimalDigits& d, int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= d.Digits.size()) {
        return '0';
    }
    return d.Digits[static_cast<std::size_t>(i)];
}

void AppendFixed(std::string& text, const DecimalDigits& d, int fractionDigits,
                 std::string_view separator)
{
    if (d.Exponent <= 0) {
        text += '0';
    }
    for (int i = 0; i < d.Exponent; ++i) {
        text += DigitAt(d, i);
    }
    if (fractionDigits > 0) {
        text += separator;
        for (int i = d.Exponent; i < d.Exponent + fractionDigits; ++i) {
            text += DigitAt(d, i);
        }
    }
}

// One digit before the separator, hence the exponent Exponent − 1: "1,5E20", "1E-5".
void AppendScientific(std::string& text, const DecimalDigits& d, std::string_view separator)
{
    text += d.Digits.front();
    if (d.Digits.size() > 1) {
        text += separator;
        text.append(d.Digits, 1);
    }
    text += 'E';
    std::array<char, 8> exponent;
    char* const end =
        std::to_chars(exponent.data(), exponent.data() + exponent.size(), d.Exponent - 1).ptr;
    text.append(exponent.data(), end);
}

// The callers only pass finite values; these texts merely keep anything else harmless.
std::string NonFiniteText(double v)
{
    if (std::isnan(v)) {
        return "NAN";
    }
    return v < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FormatGeneral(double v, char32_t separator)
{
    if (!std::isfinite(v)) {
        return NonFiniteText(v);
    }
    const DecimalDigits rounded = RoundHalfAwayFromZero(ExactDigits(v), GeneralDigits);
    if (rounded.Digits.empty()) {
        return "0";
    }
    std::string text = v < 0 ? "-" : "";
    // The exponent after rounding decides: 9.999999999999999e15 becomes 1E16.
    if (rounded.Exponent >= -3 && rounded.Exponent <= 15) {
        const int fractionDigits =
            std::max(0, static_cast<int>(rounded.Digits.size()) - rounded.Exponent);
        AppendFixed(text, rounded, fractionDigits, Utf8(separator));
    } else {
        AppendScientific(text, rounded, Utf8(separator));
    }
    return text;
}

std::string FormatReadout(double v, char32_t separator)
{
    if (!std::isfinite(v)) {
        return NonFiniteText(v) + " %";
    }
    const DecimalDigits exact = ExactDigits(v);
    // The third decimal is digit number Exponent + 3, unless that exceeds the 8 allowed.
    const DecimalDigits rounded =
        RoundHalfAwayFromZero(exact, std::min(ReadoutDigits, exact.Exponent + ReadoutDecimals));
    std::string text = v < 0 && !rounded.Digits.empty() ? "-" : "";
    if (rounded.Exponent <= ReadoutDigits) {
        AppendFixed(text, rounded, ReadoutDecimals, Utf8(separator));
    } else {
        AppendScientific(text, rounded, Utf8(separator));
    }
    text += " %";
    return text;
}

}  // namespace lumidip
