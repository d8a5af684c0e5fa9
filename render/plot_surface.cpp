#include "render/plot_surface.h"

#include <cstddef>

namespace lumidip {
namespace {

constexpr std::uint32_t Pack(Rgb c)
{
    return 0xFF000000u | (std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) | c.Blue;
}

constexpr bool Inside(std::int32_t x, std::int32_t y)
{
    return x >= 0 && x < PlotSurface::Width && y >= 0 && y < PlotSurface::Height;
}

constexpr std::size_t Offset(std::int32_t x, std::int32_t y)
{
    return static_cast<std::size_t>(y) * PlotSurface::Width + static_cast<std::size_t>(x);
}

}  // namespace

PlotSurface::PlotSurface()
{
    EnsurePicture();
}

void PlotSurface::ClearPlot()
{
    pixels_.clear();
    pixels_.shrink_to_fit();
    Changed();
}

void PlotSurface::EnsurePicture()
{
    if (pixels_.empty()) {
        pixels_.assign(static_cast<std::size_t>(Width) * Height, Pack(White));
    }
}

void PlotSurface::Changed()
{
    if (!changePending_) {
        changePending_ = true;
        if (onChanged_) {
            onChanged_();
        }
    }
}

Rgb PlotSurface::Pixel(std::int32_t x, std::int32_t y)
{
    EnsurePicture();
    if (!Inside(x, y)) {
        return White;
    }
    const std::uint32_t word = pixels_[Offset(x, y)];
    return Rgb{static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
               static_cast<std::uint8_t>(word)};
}

void PlotSurface::SetPixel(std::int32_t x, std::int32_t y, Rgb colour)
{
    EnsurePicture();
    if (!Inside(x, y)) {
        return;
    }
    pixels_[Offset(x, y)] = Pack(colour);
    Changed();
}

}  // namespace lumidip
