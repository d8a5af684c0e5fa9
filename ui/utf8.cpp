// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/utf8.h"

namespace lumidip {
namespace {

// Encodes one code point as one to four bytes: Utf8 picks the length and builds the lead byte, and
// Continuation cuts six bits out for each byte after it.
char Byte(char32_t bits)
{
    return static_cast<char>(static_cast<unsigned char>(bits));
}

char Continuation(char32_t c, int shift)
{
    return Byte(0x80 | ((c >> shift) & 0x3F));
}

}  // namespace

std::string Utf8(char32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = 0xFFFD;
    }
    if (c < 0x80) {
        return {Byte(c)};
    }
    if (c < 0x800) {
        return {Byte(0xC0 | (c >> 6)), Continuation(c, 0)};
    }
    if (c < 0x10000) {
        // U+20AC becomes 0xE2 0x82 0xAC.
        return {Byte(0xE0 | (c >> 12)), Continuation(c, 6), Continuation(c, 0)};
    }
    return {Byte(0xF0 | (c >> 18)), Continuation(c, 12), Continuation(c, 6), Continuation(c, 0)};
}

}  // namespace lumidip
