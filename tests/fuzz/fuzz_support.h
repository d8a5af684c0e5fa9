// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace lumidip::fuzzing {

// Stops the run on a broken property, so that libFuzzer keeps the input as a crash. The
// texts quoted may hold control bytes, NUL among them; they are shown as \xNN.
[[noreturn]] inline void Violated(std::string_view what)
{
    std::fputs("property violated: ", stderr);
    for (const char c : what) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            std::fprintf(stderr, "\\x%02X", byte);
        } else {
            std::fputc(c, stderr);
        }
    }
    std::fputc('\n', stderr);
    std::abort();
}

// A double exactly, in the hexadecimal form a regression case can quote.
inline std::string HexText(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

struct DecimalSeparator {
    char32_t Code;
    std::string_view Utf8;
};

// The comma of a German locale, the point of an English one, and the two-byte Arabic
// separator, which no single-byte shortcut in the number texts would survive. In this
// order the bytes ',' and '.' choose themselves, which keeps the seed files readable.
inline DecimalSeparator ChooseSeparator(std::uint8_t byte)
{
    constexpr DecimalSeparator Separators[] = {{U'\u066B', "\u066B"}, {U'.', "."}, {U',', ","}};
    return Separators[byte % 3];
}

}  // namespace lumidip::fuzzing
