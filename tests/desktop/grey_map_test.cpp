// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/grey_map.h"

#include <gtest/gtest.h>

#include <string>

namespace lumidip {
namespace {

// Joins a header and a run of identical filler pixels into the bytes that ReadGreyMap is given in
// both tests.
std::string Map(const std::string& header, std::size_t pixels)
{
    // 0x80 is neither a digit nor a blank, so a pixel cannot be read as part of the header.
    return header + std::string(pixels, '\x80');
}

TEST(GreyMap, FindsThePixelsBehindTheHeader)
{
    const std::optional<GreyMap> map = ReadGreyMap(Map("P5\n3 2\n255\n", 6), 3, 2);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->PixelsAt, 11u);
    // A comment and other blanks, as other tools write the header.
    const std::optional<GreyMap> commented = ReadGreyMap(Map("P5 # drawn\n3\t2\r\n255\n", 6), 3, 2);
    ASSERT_TRUE(commented);
    // 11 bytes for the first line with its comment, 5 for the sizes and 4 for the largest value.
    EXPECT_EQ(commented->PixelsAt, 20u);
}

TEST(GreyMap, RefusesWhatDoesNotFit)
{
    // Cases that are not about length bring the bytes their own header asks for: 4 × 2 has 8.
    const struct {
        const char* Name;
        std::string Bytes;
    } cases[] = {
        {"another size", Map("P5\n4 2\n255\n", 8)},
        {"rows and columns swapped", Map("P5\n2 3\n255\n", 6)},
        {"16-bit greys", Map("P5\n3 2\n65535\n", 12)},
        {"a text map", Map("P2\n3 2\n255\n", 6)},
        {"cut off", Map("P5\n3 2\n255\n", 5)},
        {"bytes left over", Map("P5\n3 2\n255\n", 7)},
        {"no header", Map("", 6)},
        {"no blank after the largest value", Map("P5\n3 2\n255", 6)},
        {"a size beyond any picture", Map("P5\n99999999999 2\n255\n", 6)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ReadGreyMap(c.Bytes, 3, 2)) << c.Name;
    }
}

}  // namespace
}  // namespace lumidip
