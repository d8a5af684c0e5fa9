// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

// The 750 × 500 picture of the plot area, origin top-left, y growing downwards. It is
// either holding a picture or empty; the first pixel access after ClearPlot creates a
// fresh all-white picture, so drawing never starts on anything but white.
class PlotSurface {
public:
    static constexpr int Width = 750;
    static constexpr int Height = 500;

    // Starts holding an all-white picture.
    PlotSurface();

    // Drops the picture: the area is empty until the next pixel access.
    void ClearPlot();
    bool Empty() const { return pixels_.empty(); }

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
    }

    // For drawing code that blends many pixels: the words of the picture (created if the
    // area is empty), counted as changed. Write only inside the surface.
    std::uint32_t* Words()
    {
        EnsurePicture();
        if (!changePending_) {
            Changed();
        }
        return pixels_.data();
    }

    static constexpr std::uint32_t Pack(Rgb c)
    {
        return 0xFF000000u | (std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) | c.Blue;
    }
    static constexpr Rgb Unpack(std::uint32_t word)
    {
        return Rgb{static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                   static_cast<std::uint8_t>(word)};
    }
    static constexpr bool Inside(std::int64_t x, std::int64_t y)
    {
        return x >= 0 && x < Width && y >= 0 && y < Height;
    }
    static constexpr std::size_t Offset(std::int64_t x, std::int64_t y)
    {
        return static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x);
    }

    // Row-major 0xFFRRGGBB words (the layout of QImage::Format_RGB32), or nullptr when
    // empty, so the window can show the picture without copying it.
    const std::uint32_t* Bits() const { return pixels_.empty() ? nullptr : pixels_.data(); }

    // Called once when the picture changes after the last Shown(): on ClearPlot and on
    // the first write. Cheap enough to leave the per-pixel write at one branch.
    void SetChangeHandler(std::function<void()> handler) { onChanged_ = std::move(handler); }
    void Shown() { changePending_ = false; }

private:
    void EnsurePicture()
    {
        if (pixels_.empty()) {
            CreatePicture();
        }
    }
    void CreatePicture();
    void Changed();

    std::vector<std::uint32_t> pixels_;
    std::function<void()> onChanged_;
    bool changePending_ = false;
};

}  // namespace lumidip
