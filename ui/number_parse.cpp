// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/number_text.h"

#include <locale.h>
#include <stdlib.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "model/error.h"
#include "ui/utf8.h"

namespace lumidip {
namespace {

// The exponent takes no further digit once it has reached this, so a digit left over
// makes the text invalid ("1E5000") while "1E4999" is still read.
constexpr int ExponentDigitLimit = 500;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view TakeDigits(std::string_view& rest)
{
    std::size_t n = 0;
    while (n < rest.size() && IsDigit(rest[n])) {
        ++n;
    }
    const std::string_view digits = rest.substr(0, n);
    rest.remove_prefix(n);
    return digits;
}

bool TakeSign(std::string_view& rest)
{
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) {
        rest.remove_prefix(1);
    }
    return negative;
}

std::string_view TrimSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The accepted text taken apart: ±Integer.Fraction × 10^Exponent.
struct NumberParts {
    bool Negative = false;
    std::string_view Integer;
    std::string_view Fraction;
    int Exponent = 0;
};

bool Split(std::string_view text, std::string_view separator, NumberParts& parts)
{
    std::string_view rest = TrimSpaces(text);
    parts.Negative = TakeSign(rest);
    parts.Integer = TakeDigits(rest);
    const bool hasSeparator = rest.starts_with(separator);
    if (hasSeparator) {
        rest.remove_prefix(separator.size());
        parts.Fraction = TakeDigits(rest);
    }
    if (parts.Integer.empty() && !hasSeparator) {
        return false;
    }
    if (rest.starts_with('E') || rest.starts_with('e')) {
        rest.remove_prefix(1);
        const bool negative = TakeSign(rest);
        int exponent = 0;
        while (!rest.empty() && IsDigit(rest.front()) && exponent < ExponentDigitLimit) {
            exponent = exponent * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
        }
        parts.Exponent = negative ? -exponent : exponent;
    }
    return rest.empty();
}

// The C library's reading rounds correctly, however long the digits, and is found in
// every standard library the core is built with; its own "C" locale keeps it reading a
// point whatever locale the window has set globally.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

}  // namespace

double ParseNumber(std::string_view text, char32_t separator)
{
    NumberParts parts;
    if (!Split(text, Utf8(separator), parts)) {
        Fail(message::NotAFloat(text));
    }

    // The digits as C writes them; strtod_l moves the point itself.
    std::string ascii;
    ascii.reserve(parts.Integer.size() + parts.Fraction.size() + 10);
    if (parts.Negative) {
        ascii += '-';
    }
    ascii += parts.Integer.empty() ? "0" : parts.Integer;
    if (!parts.Fraction.empty()) {
        ascii += '.';
        ascii += parts.Fraction;
    }
    ascii += 'e';
    std::array<char, 8> exponent;
    char* const exponentEnd =
        std::to_chars(exponent.data(), exponent.data() + exponent.size(), parts.Exponent).ptr;
    ascii.append(exponent.data(), exponentEnd);

    // Beyond the double range the value rounds to an infinity; an underflow is the
    // correctly rounded subnormal or zero, and no error.
    const double value = strtod_l(ascii.c_str(), nullptr, CLocale());
    if (std::isinf(value)) {
        Fail(message::Overflow);
    }
    return value;
}

}  // namespace lumidip
