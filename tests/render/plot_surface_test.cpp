// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/plot_surface.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace lumidip {
namespace {

constexpr std::size_t PixelCount = std::size_t{PlotSurface::Width} * PlotSurface::Height;
constexpr std::uint32_t WhiteWord = 0xFFFFFFFF;

bool AllWhite(const PlotSurface& surface)
{
    for (std::size_t i = 0; i < PixelCount; ++i) {
        if (surface.Bits()[i] != WhiteWord) {
            return false;
        }
    }
    return true;
}

TEST(PlotSurface, StartsAsAWhitePicture)
{
    PlotSurface surface;
    ASSERT_FALSE(surface.Empty());
    EXPECT_TRUE(AllWhite(surface));
}

TEST(PlotSurface, StoresRowMajorWordsOfTheColour)
{
    PlotSurface surface;
    surface.SetPixel(2, 1, {0x12, 0x34, 0x56});
    surface.SetPixel(749, 499, Grey);
    EXPECT_EQ(surface.Bits()[1 * PlotSurface::Width + 2], 0xFF123456u);
    EXPECT_EQ(surface.Bits()[PixelCount - 1], 0xFF808080u);
    EXPECT_EQ(surface.Pixel(2, 1), (Rgb{0x12, 0x34, 0x56}));
    EXPECT_EQ(surface.Pixel(749, 499), Grey);
}

TEST(PlotSurface, ClearPlotEmptiesAndTheNextAccessStartsFreshAndWhite)
{
    PlotSurface surface;
    surface.SetPixel(5, 5, Black);
    surface.ClearPlot();
    EXPECT_TRUE(surface.Empty());
    EXPECT_EQ(surface.Bits(), nullptr);

    EXPECT_EQ(surface.Pixel(5, 5), White);  // a read is an access too
    ASSERT_FALSE(surface.Empty());
    EXPECT_TRUE(AllWhite(surface));

    surface.ClearPlot();
    surface.SetPixel(-1, -1, Black);  // so is a write that lands nowhere
    ASSERT_FALSE(surface.Empty());
    EXPECT_TRUE(AllWhite(surface));
}

TEST(PlotSurface, WritesOutsideHaveNoEffectAndReadsThereGiveWhite)
{
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t outside[][2] = {{-1, 0},     {0, -1},     {750, 0},   {0, 500},
                                       {750, 500}, {Min, Min}, {Max, Max}, {Min, 3}};
    PlotSurface surface;
    surface.Shown();
    int changes = 0;
    surface.SetChangeHandler([&] { ++changes; });
    for (const auto& [x, y] : outside) {
        surface.SetPixel(x, y, Black);
        EXPECT_EQ(surface.Pixel(x, y), White) << x << ", " << y;
    }
    EXPECT_TRUE(AllWhite(surface));
    EXPECT_EQ(changes, 0);
}

TEST(PlotSurface, ReportsEachChangeOnceUntilShown)
{
    PlotSurface surface;
    int changes = 0;
    surface.SetChangeHandler([&] { ++changes; });

    surface.SetPixel(1, 1, Black);
    surface.SetPixel(2, 2, Black);
    EXPECT_EQ(changes, 1) << "two writes before the window has shown the first";
    surface.ClearPlot();
    EXPECT_EQ(changes, 1) << "clearing an unshown change";

    surface.Shown();
    surface.Pixel(3, 3);
    EXPECT_EQ(changes, 1) << "a read changes nothing";
    surface.ClearPlot();
    EXPECT_EQ(changes, 2) << "clearing after Shown";
    surface.SetPixel(3, 3, Black);
    EXPECT_EQ(changes, 2) << "the first write after the clear belongs to the same change";

    surface.Shown();
    surface.SetPixel(4, 4, Black);
    EXPECT_EQ(changes, 3) << "a write after Shown";
}

}  // namespace
}  // namespace lumidip
