// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace lumidip {

// Where the pixels of a binary grey map (PGM, "P5") lie: one byte per pixel, row by row.
struct GreyMap {
    int Width = 0;
    int Height = 0;
    std::size_t PixelsAt = 0;  // the offset of the first pixel's byte
};

// Reads the header, comments included, and checks that the map holds exactly
// `width` × `height` pixels of 8 bits (a largest value of 255) after it. Anything else —
// another size, 16-bit greys, a cut-off file, a text map — gives nothing, so a picture
// drawn at another size is refused rather than garbled.
std::optional<GreyMap> ReadGreyMap(std::string_view bytes, int width, int height);

}  // namespace lumidip
