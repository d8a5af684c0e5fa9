// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/plot_image.h"

#include <QPainter>

namespace lumidip {
namespace {

// The surface's pixels seen as an image, without copying them.
QImage View(const PlotSurface& surface)
{
    const auto* bits = reinterpret_cast<const uchar*>(surface.Bits());
    if (bits == nullptr) {
        return {};
    }
    return QImage(bits, PlotSurface::Width, PlotSurface::Height, PlotSurface::Width * 4, QImage::Format_RGB32);
}

}  // namespace

PlotImage::PlotImage(QWidget* parent, PlotSurface& surface) : QWidget(parent), surface_(surface)
{
    // Drawing a curve changes thousands of pixels; update() folds the repaints into one
    // after the handler has finished.
    surface_.SetChangeHandler([this] {
        scaled_ = {};
        update();
    });
}

QImage PlotImage::Picture() const
{
    return View(surface_).copy();
}

QImage PlotImage::Scaled(const QImage& picture, QSize devicePixels)
{
    return picture.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PlotImage::paintEvent(QPaintEvent*)
{
    const QImage picture = View(surface_);
    if (picture.isNull()) {
        surface_.Shown();
        return;
    }
    QPainter painter(this);
    if (size() == picture.size()) {
        painter.drawImage(0, 0, picture);
    } else {
        const qreal ratio = devicePixelRatio();
        if (scaled_.isNull() || scaled_.devicePixelRatio() != ratio) {
            scaled_ = Scaled(picture, (QSizeF(size()) * ratio).toSize());
            scaled_.setDevicePixelRatio(ratio);
        }
        painter.drawImage(0, 0, scaled_);
    }
    surface_.Shown();
}

void PlotImage::resizeEvent(QResizeEvent*)
{
    scaled_ = {};
}

}  // namespace lumidip
