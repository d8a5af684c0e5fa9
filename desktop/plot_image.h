// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QImage>
#include <QWidget>

#include "render/plot_surface.h"

namespace lumidip {

// The plot area's image control: it shows the window's picture from the top-left,
// unscaled at the core's size and as one smoothly scaled picture at any other size the
// arrangement gives it. While the area is empty it paints nothing, so the white panel
// behind it shows.
class PlotImage : public QWidget {
    Q_OBJECT

public:
    PlotImage(QWidget* parent, PlotSurface& surface);

    const PlotSurface& Surface() const { return surface_; }

    // A copy of the picture, or a null image while the area is empty.
    QImage Picture() const;

    // The picture as painted at a size other than the core's: smoothly scaled to the
    // widget's size in device pixels.
    static QImage Scaled(const QImage& picture, QSize devicePixels);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PlotSurface& surface_;
    // Scaled once per change of the picture or the size, not at every paint.
    QImage scaled_;
};

}  // namespace lumidip
