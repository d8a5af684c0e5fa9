// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "tests/ui/number_text_oracle.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace lumidip {
namespace {

// |v| = Digits[0].Digits[1…] × 10^Power, every digit exact.
struct Expansion {
    bool Negative = false;
    std::string Digits;
    int Power = 0;
};

Expansion Expand(double v)
{
    // 800 digits after the point are more than the 767 significant digits a double has.
    char buffer[900];
    std::snprintf(buffer, sizeof buffer, "%.800e", v);
    const std::string text = buffer;
    Expansion x;
    x.Negative = text.front() == '-';
    const std::size_t e = text.find('e');
    // Whatever the locale makes of the decimal point, the digits around it are the same.
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            x.Digits += text[i];
        }
    }
    x.Power = std::stoi(text.substr(e + 1));
    return x;
}

bool IsZero(const Expansion& x)
{
    return x.Digits.front() == '0';
}

// Adds one to a string of decimal digits; true when that made it a digit longer.
bool Increment(std::string& digits)
{
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
        if (*d != '9') {
            ++*d;
            return false;
        }
        *d = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

std::string WithoutTrailingZeros(std::string digits)
{
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    return digits;
}

std::string Scientific(const std::string& digits, int power, std::string_view separator)
{
    std::string text(1, digits.front());
    if (digits.size() > 1) {
        text += separator;
        text += digits.substr(1);
    }
    return text + "E" + std::to_string(power);
}

}  // namespace

std::string OracleGeneral(double v, std::string_view separator)
{
    const Expansion x = Expand(v);
    if (IsZero(x)) {
        return "0";
    }
    // Adding 5 to the first 16 digits and dropping the last rounds half up in magnitude,
    // since every digit behind them is exact.
    std::uint64_t kept = (std::stoull(x.Digits.substr(0, 16)) + 5) / 10;
    int power = x.Power;
    if (kept == 1'000'000'000'000'000) {
        kept /= 10;
        ++power;
    }
    const std::string digits = WithoutTrailingZeros(std::to_string(kept));
    const std::string sign = x.Negative ? "-" : "";
    // 0.0001 has power −4, 999999999999999 power 14.
    if (power < -4 || power > 14) {
        return sign + Scientific(digits, power, separator);
    }
    if (power < 0) {
        return sign + "0" + std::string(separator) + std::string(static_cast<std::size_t>(-power - 1), '0') +
               digits;
    }
    const std::size_t integerDigits = static_cast<std::size_t>(power) + 1;
    if (digits.size() <= integerDigits) {
        return sign + digits + std::string(integerDigits - digits.size(), '0');
    }
    return sign + digits.substr(0, integerDigits) + std::string(separator) + digits.substr(integerDigits);
}

std::string OracleReadout(double v, std::string_view separator)
{
    const Expansion x = Expand(v);
    std::string integer = "0";
    std::string fraction = x.Digits;
    if (x.Power >= 0) {
        integer = x.Digits.substr(0, static_cast<std::size_t>(x.Power) + 1);
        fraction = x.Digits.substr(static_cast<std::size_t>(x.Power) + 1);
    } else {
        fraction.insert(0, static_cast<std::size_t>(-x.Power - 1), '0');
    }

    std::string thousandths = integer + fraction.substr(0, 3);
    if (fraction[3] >= '5') {
        Increment(thousandths);
    }
    thousandths.erase(0, std::min(thousandths.find_first_not_of('0'), thousandths.size()));
    if (thousandths.size() <= 8) {
        const bool zero = thousandths.empty();
        thousandths.insert(0, 4 - std::min<std::size_t>(4, thousandths.size()), '0');
        const std::size_t point = thousandths.size() - 3;
        return (x.Negative && !zero ? "-" : "") + thousandths.substr(0, point) + std::string(separator) +
               thousandths.substr(point) + " %";
    }

    // Three decimals would be more than 8 digits, so |v| ≥ 100000 and the integer part
    // starts with its first significant digit: round the exact digits to 8 instead.
    const std::string all = integer + fraction;
    std::string eight = all.substr(0, 8);
    std::size_t integerDigits = integer.size();
    if (all[8] >= '5' && Increment(eight)) {
        eight.pop_back();
        ++integerDigits;
    }
    const std::string sign = x.Negative ? "-" : "";
    if (integerDigits > 8) {
        return sign + Scientific(WithoutTrailingZeros(eight), static_cast<int>(integerDigits) - 1, separator) +
               " %";
    }
    eight += std::string(integerDigits + 3 - 8, '0');
    return sign + eight.substr(0, integerDigits) + std::string(separator) + eight.substr(integerDigits) + " %";
}

}  // namespace lumidip
