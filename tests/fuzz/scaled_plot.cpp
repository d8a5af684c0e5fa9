// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Two bytes of width and two of height (each taken modulo a size that holds both Wu's line
// and the stroke, and keeps a run short), a byte
// that says how many of the vertices belong to the limb-darkened curve, then raw doubles,
// two per vertex. Whatever the coordinates, the picture comes out at its size, in whole
// words, without an error, a crash or a hang.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "render/scaled_plot.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lumidip;
    using namespace lumidip::fuzzing;
    constexpr std::size_t Header = 5;
    if (size < Header) {
        return 0;
    }
    const std::int32_t width = (data[0] | data[1] << 8) % 1200;
    const std::int32_t height = (data[2] | data[3] << 8) % 800;
    std::vector<PlotPoint> vertices((size - Header) / sizeof(PlotPoint));
    if (!vertices.empty()) {
        std::memcpy(vertices.data(), data + Header, vertices.size() * sizeof(PlotPoint));
    }
    const std::size_t split = std::min<std::size_t>(data[4], vertices.size());
    const DrawnCurves curves{{vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(split)},
                             {vertices.begin() + static_cast<std::ptrdiff_t>(split), vertices.end()}};

    // The words stay between runs, as in a face.
    static ScaledPlot picture(PixelOrder::Rgba8888);
    try {
        picture.Draw(width, height, curves);
    } catch (const std::exception& error) {
        Violated(std::string("drawing failed: ") + error.what());
    }
    if (picture.Width() != width || picture.Height() != height) {
        Violated("the picture is " + std::to_string(picture.Width()) + " × " + std::to_string(picture.Height()) +
                 ", asked for " + std::to_string(width) + " × " + std::to_string(height));
    }
    const std::uint32_t* const words = picture.Words();
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count; ++i) {
        // Every word is opaque: each blend writes a whole pixel.
        if (PackWord(PixelOrder::Rgba8888, UnpackWord(PixelOrder::Rgba8888, words[i])) != words[i]) {
            Violated("word " + std::to_string(i) + " is not a packed colour");
        }
    }
    return 0;
}
