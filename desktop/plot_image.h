// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

#include "render/plot_curve.h"
#include "render/plot_surface.h"
#include "render/scaled_plot.h"

namespace lumidip {

// The plot area's image control: it shows the window's picture from the top-left, one
// image pixel on one device pixel. At the core's 750 × 500 device pixels that is the
// surface itself; at any other size (a scale factor, a HiDPI screen, an arrangement that
// shows the plot smaller) the core draws the last command's curves again at that size.
// While the area is empty it paints nothing, so the white panel behind it shows.
class PlotImage : public QWidget {
    Q_OBJECT

public:
    PlotImage(QWidget* parent, PlotSurface& surface, const DrawnCurves& curves);

    const PlotSurface& Surface() const { return surface_; }

    // A copy of the core's 750 × 500 picture, whatever the screen shows, or a null image
    // while the area is empty.
    QImage Picture() const;

    // The widget's size in the screen's own pixels at `ratio` device pixels per pixel.
    static QSize DevicePixels(QSize size, qreal ratio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlotSurface& surface_;
    const DrawnCurves& curves_;
    // Drawn at most once per paint, and only again when the picture or the device size
    // changed: a burst of zoom changes between two frames costs one drawing.
    ScaledPlot scaled_;
    QSize scaledSize_;
};

}  // namespace lumidip
