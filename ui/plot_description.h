// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QString>

#include <optional>

#include "model/transit.h"

namespace lumidip {

// What the plot area shows after a command, as a screen reader needs to know it.
struct PlotContents {
    // The readouts of the curves drawn whole, as their fields show them.
    std::optional<QString> LimbDarkenedLoss;
    std::optional<QString> UniformLoss;
    // The curve an error cut off, if one did.
    std::optional<CurveKind> Broken;
    // True when not a pixel has been drawn since the plot was cleared.
    bool Empty = true;
    int YZoom = 0;
    int XZoom = 0;
};

// The plot's description in German, e.g. "Gezeichnet bei y-Zoom 60 und x-Zoom 55: die
// Kurve mit Randverdunkelung (schwarz), Helligkeitsverlust 0,372 %.", or "Die Fläche ist
// leer." while nothing is drawn.
QString DescribePlot(const PlotContents& contents);

}  // namespace lumidip
