// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace lumidip {

struct Rgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Grey{128, 128, 128};

// How a pixel's 32-bit word holds its channels, so that a face shows the words as they
// are: as QImage::Format_RGB32 reads them (0xFFRRGGBB), or as a canvas's ImageData reads
// them (the bytes red, green, blue, 255 in memory order).
enum class PixelOrder { Rgb32, Rgba8888 };

constexpr std::uint32_t PackWord(PixelOrder order, Rgb c)
{
    const std::uint32_t red = c.Red;
    const std::uint32_t green = c.Green;
    const std::uint32_t blue = c.Blue;
    if (order == PixelOrder::Rgb32) {
        return 0xFF000000u | (red << 16) | (green << 8) | blue;
    }
    if constexpr (std::endian::native == std::endian::little) {
        return 0xFF000000u | (blue << 16) | (green << 8) | red;
    } else {
        return (red << 24) | (green << 16) | (blue << 8) | 0xFFu;
    }
}

constexpr Rgb UnpackWord(PixelOrder order, std::uint32_t word)
{
    const auto byte = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
    if (order == PixelOrder::Rgb32) {
        return Rgb{byte(16), byte(8), byte(0)};
    }
    if constexpr (std::endian::native == std::endian::little) {
        return Rgb{byte(0), byte(8), byte(16)};
    } else {
        return Rgb{byte(24), byte(16), byte(8)};
    }
}

// A rectangle of pixels, columns [Left, Right) and rows [Top, Bottom). It starts empty,
// and including a pixel or a rectangle grows it to the smallest one holding both.
struct PixelRegion {
    std::int32_t Left = std::numeric_limits<std::int32_t>::max();
    std::int32_t Top = std::numeric_limits<std::int32_t>::max();
    std::int32_t Right = std::numeric_limits<std::int32_t>::min();
    std::int32_t Bottom = std::numeric_limits<std::int32_t>::min();

    bool Empty() const { return Left >= Right || Top >= Bottom; }
    void Include(std::int32_t x, std::int32_t y)
    {
        Left = std::min(Left, x);
        Top = std::min(Top, y);
        Right = std::max(Right, x + 1);
        Bottom = std::max(Bottom, y + 1);
    }
    void Include(const PixelRegion& other)
    {
        Left = std::min(Left, other.Left);
        Top = std::min(Top, other.Top);
        Right = std::max(Right, other.Right);
        Bottom = std::max(Bottom, other.Bottom);
    }
};

// The 750 × 500 picture of the plot area, origin top-left, y growing downwards. It is
// either holding a picture or empty; the first pixel access after ClearPlot starts a
// fresh all-white picture, so drawing never starts on anything but white.
//
// It also keeps where its pixels changed since the face last showed them, so that a face
// can carry only those to the screen, and whitens only what was drawn when it clears.
class PlotSurface {
public:
    static constexpr int Width = 750;
    static constexpr int Height = 500;

    // Starts holding an all-white picture that no face has shown yet.
    explicit PlotSurface(PixelOrder order = PixelOrder::Rgb32);

    // Drops the picture: the area is empty until the next pixel access.
    void ClearPlot();
    bool Empty() const { return empty_; }

    // Outside 0 ≤ x < 750, 0 ≤ y < 500 a read gives white and a write has no effect.
    Rgb Pixel(std::int32_t x, std::int32_t y)
    {
        EnsurePicture();
        return Inside(x, y) ? Unpack(pixels_[Offset(x, y)]) : White;
    }
    void SetPixel(std::int32_t x, std::int32_t y, Rgb colour)
    {
        EnsurePicture();
        if (!Inside(x, y)) {
            return;
        }
        pixels_[Offset(x, y)] = Pack(colour);
        if (!changePending_) {
            Changed();
        }
        drawn_.Include(x, y);
        changed_.Include(x, y);
    }

    // For drawing code that blends many pixels: the words of the picture (created if the
    // area is empty), counted as changed. Write only inside the surface, and tell Drawn
    // where, also when the drawing fails half-way.
    std::uint32_t* Words()
    {
        EnsurePicture();
        if (!changePending_) {
            Changed();
        }
        return pixels_.data();
    }
    // Columns [left, right) and rows [top, bottom), as far as they lie on the surface.
    void Drawn(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
    {
        const auto clip = [](std::int64_t v, std::int32_t limit) {
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, limit));
        };
        const PixelRegion region{clip(left, Width), clip(top, Height), clip(right, Width), clip(bottom, Height)};
        if (!region.Empty()) {
            drawn_.Include(region);
            changed_.Include(region);
        }
    }

    std::uint32_t Pack(Rgb c) const { return PackWord(order_, c); }
    Rgb Unpack(std::uint32_t word) const { return UnpackWord(order_, word); }
    PixelOrder Order() const { return order_; }

    static constexpr bool Inside(std::int64_t x, std::int64_t y)
    {
        return x >= 0 && x < Width && y >= 0 && y < Height;
    }
    static constexpr std::size_t Offset(std::int64_t x, std::int64_t y)
    {
        return static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x);
    }

    // Row-major words in the surface's PixelOrder, or nullptr when empty, so the face
    // can show the picture without copying it.
    const std::uint32_t* Bits() const { return empty_ ? nullptr : pixels_.data(); }

    // Called once when the picture changes after the last Shown(): on ClearPlot and on
    // the first write. Cheap enough to leave the per-pixel write at one branch.
    void SetChangeHandler(std::function<void()> handler) { onChanged_ = std::move(handler); }
    // Outside this region the picture (white where the area is empty) is the one the
    // face had at the last Shown(); before the first, it is the whole surface.
    const PixelRegion& ChangedRegion() const { return changed_; }
    void Shown()
    {
        changePending_ = false;
        changed_ = PixelRegion{};
    }

private:
    void EnsurePicture() { empty_ = false; }
    void Changed();

    PixelOrder order_;
    std::vector<std::uint32_t> pixels_;
    bool empty_ = false;
    // What may differ from white in pixels_.
    PixelRegion drawn_;
    PixelRegion changed_;
    std::function<void()> onChanged_;
    bool changePending_ = false;
};

}  // namespace lumidip
