// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Arbitrary bytes as a parameter field: the first byte chooses the decimal separator,
// the rest is the text as typed.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "model/error.h"
#include "tests/fuzz/fuzz_support.h"
#include "ui/number_text.h"

namespace lumidip::fuzzing {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The field grammar read a second way, into the C syntax of strtod. The parser hands its
// digits to the C library too (strtod_l in a "C" locale), so this checks the grammar, the
// exponent limit and the overflow rule; the parse tests pin the rounding.
// Nothing when the text is not a number.
std::optional<std::string> InCSyntax(std::string_view text, std::string_view separator)
{
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && text[i] == ' ') {
        ++i;
    }
    while (end > i && text[end - 1] == ' ') {
        --end;
    }
    std::string c;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        c += text[i++];
    }
    std::string mantissa;
    bool separatorSeen = false;
    while (i < end) {
        if (IsDigit(text[i])) {
            mantissa += text[i++];
        } else if (!separatorSeen && text.substr(i, end - i).starts_with(separator)) {
            separatorSeen = true;
            mantissa += '.';
            i += separator.size();
        } else {
            break;
        }
    }
    if (mantissa.empty()) {
        return std::nullopt;
    }
    // A leading zero makes "," and ",5" decimals for strtod, which needs a digit.
    c += "0" + mantissa;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        std::string sign;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            sign = text[i++];
        }
        int exponent = 0;
        while (i < end && IsDigit(text[i])) {
            if (exponent >= 500) {
                return std::nullopt;
            }
            exponent = exponent * 10 + (text[i++] - '0');
        }
        c += "e" + sign + std::to_string(exponent);
    }
    if (i != end) {
        return std::nullopt;
    }
    return c;
}

// what() is a C string, so a message quoting a text with a NUL byte ends there.
bool SameMessage(const Error& error, const std::string& expected)
{
    return std::string_view(error.what()) == std::string_view(expected.c_str());
}

int SignificantDigits(double v)
{
    char buffer[64];
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific).ptr;
    int digits = 0;
    for (const char* p = buffer; p != end && *p != 'e'; ++p) {
        digits += IsDigit(*p) ? 1 : 0;
    }
    return digits;
}

// The text of an accepted value reads back as a value with the same text, and as the
// value itself when 15 digits hold it exactly.
void CheckRoundTrip(double v, DecimalSeparator separator)
{
    const std::string shown = FormatGeneral(v, separator.Code);
    double w = 0;
    try {
        w = ParseNumber(shown, separator.Code);
    } catch (const Error& error) {
        // The largest doubles round up past the double range at 15 digits, so their text
        // is read as an overflow, like any other text beyond the range.
        constexpr double Largest = std::numeric_limits<double>::max();
        if (error.what() == message::Overflow &&
            (shown == FormatGeneral(Largest, separator.Code) || shown == FormatGeneral(-Largest, separator.Code))) {
            return;
        }
        Violated("the text " + shown + " of an accepted value fails: " + error.what());
    }
    if (FormatGeneral(w, separator.Code) != shown) {
        Violated("the text " + shown + " reads back as a value written " + FormatGeneral(w, separator.Code));
    }
    if (SignificantDigits(v) <= 15 && w != v) {
        Violated("the text " + shown + " of a value of at most 15 digits reads back as another value");
    }
}

}  // namespace
}  // namespace lumidip::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lumidip;
    using namespace lumidip::fuzzing;
    if (size == 0) {
        return 0;
    }
    const DecimalSeparator separator = ChooseSeparator(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::optional<std::string> c = InCSyntax(text, separator.Utf8);
    const double expected = c ? std::strtod(c->c_str(), nullptr) : 0;
    const std::string expectedError =
        !c ? message::NotAFloat(text) : std::isinf(expected) ? std::string(message::Overflow) : "";

    double v = 0;
    try {
        v = ParseNumber(text, separator.Code);
    } catch (const Error& error) {
        if (!SameMessage(error, expectedError)) {
            Violated("'" + std::string(text) + "' fails with \"" + error.what() + "\", expected \"" + expectedError +
                     "\"");
        }
        return 0;
    }
    if (!expectedError.empty()) {
        Violated("'" + std::string(text) + "' is read, expected \"" + expectedError + "\"");
    }
    if (v != expected) {
        Violated("'" + std::string(text) + "' is read as " + HexText(v) + ", strtod reads " + *c + " as " +
                 HexText(expected));
    }
    CheckRoundTrip(v, separator);
    return 0;
}
