// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/plot_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace lumidip {
namespace {

// Checks the observable behaviour of PlotSurface, a 750 by 500 picture of 32-bit words that
// ClearPlot drops and the next access brings back white. The tests draw through SetPixel and look
// at the result both through Pixel and in the raw words of Bits(). Shown() marks the picture as
// displayed: it re-arms the change handler and empties the changed region, so the expectations on
// reporting depend on where it is called.
constexpr std::size_t PixelCount = std::size_t{PlotSurface::Width} * PlotSurface::Height;
// All four bytes are 0xFF, so the same word means white in either PixelOrder.
constexpr std::uint32_t WhiteWord = 0xFFFFFFFF;

bool AllWhite(const PlotSurface& surface)
{
    // Bits() is null after ClearPlot, so the surface must have been accessed again before this
    // loop runs.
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
    // Row 1, column 2 is word 1 × 750 + 2 = 752, with 0xFF in the top byte above red, green and
    // blue.
    EXPECT_EQ(surface.Bits()[1 * PlotSurface::Width + 2], 0xFF123456u);
    EXPECT_EQ(surface.Bits()[PixelCount - 1], 0xFF808080u);
    EXPECT_EQ(surface.Pixel(2, 1), (Rgb{0x12, 0x34, 0x56}));
    EXPECT_EQ(surface.Pixel(749, 499), Grey);
}

TEST(PlotSurface, EachOrderKeepsTheChannelsWhereItsFaceReadsThem)
{
    const Rgb colour{0x12, 0x34, 0x56};
    // Rgb32 is fixed as a word, 0xFF123456 here, so its bytes in memory follow the host's
    // endianness; Rgba8888 is fixed as a byte sequence.
    const struct {
        PixelOrder Order;
        std::array<std::uint8_t, 4> Bytes;  // in memory order
    } orders[] = {
        {PixelOrder::Rgb32, std::endian::native == std::endian::little ? std::array<std::uint8_t, 4>{0x56, 0x34, 0x12, 0xFF}
                                                                       : std::array<std::uint8_t, 4>{0xFF, 0x12, 0x34, 0x56}},
        {PixelOrder::Rgba8888, {0x12, 0x34, 0x56, 0xFF}},
    };
    for (const auto& [order, bytes] : orders) {
        PlotSurface surface(order);
        surface.SetPixel(2, 1, colour);
        std::array<std::uint8_t, 4> stored{};
        std::memcpy(stored.data(), surface.Bits() + 1 * PlotSurface::Width + 2, stored.size());
        EXPECT_EQ(stored, bytes) << static_cast<int>(order);
        EXPECT_EQ(surface.Pixel(2, 1), colour) << static_cast<int>(order);
        EXPECT_EQ(surface.Bits()[0], WhiteWord) << static_cast<int>(order);
    }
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
    // Each coordinate needs its own bounds check: (750, 0) has the flat index 750, which is the
    // valid pixel (0, 1). The extremes would overflow a 32-bit y × Width.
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
    // The surface is empty since the last ClearPlot, so this read also creates the white picture,
    // and even that goes unreported.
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

// Turns a region into a vector that EXPECT_EQ can compare and print; an empty region gives {},
// whatever its corner values.
std::vector<int> Corners(const PixelRegion& region)
{
    if (region.Empty()) {
        return {};
    }
    return {region.Left, region.Top, region.Right, region.Bottom};
}

// A face carries only the changed region to the screen: what lies outside it must be
// what the face showed last.
TEST(PlotSurface, ChangedRegionHoldsEveryPixelChangedSinceShown)
{
    PlotSurface surface;
    EXPECT_EQ(Corners(surface.ChangedRegion()), (std::vector<int>{0, 0, 750, 500})) << "nothing shown yet";
    surface.Shown();
    EXPECT_EQ(Corners(surface.ChangedRegion()), std::vector<int>{});

    surface.SetPixel(10, 20, Black);
    surface.SetPixel(30, 5, Grey);
    surface.SetPixel(-1, 700, Black);  // lands nowhere
    // Right and Bottom are exclusive: columns 10 to 30 and rows 5 to 20 give 31 and 21.
    EXPECT_EQ(Corners(surface.ChangedRegion()), (std::vector<int>{10, 5, 31, 21}));
    surface.Shown();

    // Clearing whitens where the picture was drawn, also before the last Shown().
    surface.SetPixel(100, 200, Black);
    surface.ClearPlot();
    // The box (10, 5, 31, 21) was already shown but turns white as well, so it is joined with
    // pixel (100, 200), whose exclusive corner is (101, 201).
    EXPECT_EQ(Corners(surface.ChangedRegion()), (std::vector<int>{10, 5, 101, 201}));
    surface.Shown();
    EXPECT_EQ(surface.Pixel(30, 5), White);
    EXPECT_TRUE(AllWhite(surface));
    EXPECT_EQ(Corners(surface.ChangedRegion()), std::vector<int>{}) << "the fresh picture looks as the empty area";

    // The next clear whitens only what was drawn after the first.
    surface.SetPixel(749, 499, Black);
    surface.Shown();
    surface.ClearPlot();
    // Had the box from before the first clear been kept, Left and Top would still be 10 and 5.
    EXPECT_EQ(Corners(surface.ChangedRegion()), (std::vector<int>{749, 499, 750, 500}));
}

}  // namespace
}  // namespace lumidip
