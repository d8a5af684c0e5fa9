// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QImage>
#include <QWidget>

#include "render/plot_surface.h"

namespace lumidip {

// The plot area's image control: it shows the window's picture unscaled from the
// top-left. While the area is empty it paints nothing, so the white panel behind it shows.
class PlotImage : public QWidget {
    Q_OBJECT

public:
    PlotImage(QWidget* parent, PlotSurface& surface);

    const PlotSurface& Surface() const { return surface_; }

    // A copy of the picture, or a null image while the area is empty.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlotSurface& surface_;
};

}  // namespace lumidip
