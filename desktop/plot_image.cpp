// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/plot_image.h"

#include <QPainter>

namespace lumidip {
namespace {

// Row-major words seen as an image, without copying them.
QImage View(const std::uint32_t* words, int width, int height)
{
    if (words == nullptr) {
        return {};
    }
    return QImage(reinterpret_cast<const uchar*>(words), width, height, width * 4, QImage::Format_RGB32);
}

}  // namespace

PlotImage::PlotImage(QWidget* parent, PlotSurface& surface, const DrawnCurves& curves)
    : QWidget(parent), surface_(surface), curves_(curves)
{
    // Drawing a curve changes thousands of pixels; update() folds the repaints into one
    // after the handler has finished.
    surface_.SetChangeHandler([this] {
        scaledSize_ = {};
        update();
    });
}

QImage PlotImage::Picture() const
{
    return View(surface_.Bits(), PlotSurface::Width, PlotSurface::Height).copy();
}

QSize PlotImage::DevicePixels(QSize size, qreal ratio)
{
    return (QSizeF(size) * ratio).toSize();
}

// Qt sends no event when the window moves to a screen of another ratio, so every paint
// reads the ratio again.
void PlotImage::paintEvent(QPaintEvent*)
{
    if (surface_.Bits() == nullptr) {
        surface_.Shown();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = DevicePixels(size(), ratio);
    QImage picture;
    if (pixels == QSize(PlotSurface::Width, PlotSurface::Height)) {
        picture = View(surface_.Bits(), PlotSurface::Width, PlotSurface::Height);
    } else {
        if (scaledSize_ != pixels) {
            scaled_.Draw(pixels.width(), pixels.height(), curves_);
            scaledSize_ = pixels;
        }
        picture = View(scaled_.Words(), scaled_.Width(), scaled_.Height());
    }
    picture.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), picture);
    surface_.Shown();
}

}  // namespace lumidip
