// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <optional>
#include <string>

#include "model/transit.h"
#include "render/plot_curve.h"

namespace lumidip {

// What the plot area shows after a command, as a screen reader needs to know it.
struct PlotContents {
    // The readouts of the curves drawn whole, as their fields show them.
    std::optional<std::string> LimbDarkenedLoss;
    std::optional<std::string> UniformLoss;
    // The curve an error cut off, if one did.
    std::optional<CurveKind> Broken;
    // True when not a pixel has been drawn since the plot was cleared.
    bool Empty = true;
    // The polylines as drawn, a broken curve's part included: what the sound plays.
    DrawnCurves Curves;
};

// The plot's description in German (UTF-8) at the zoom bars' positions, e.g.
// "Gezeichnet bei y-Zoom 60 und x-Zoom 55: die Kurve mit Randverdunkelung (schwarz),
// Helligkeitsverlust 0,372 %. Strg+Umschalt+Eingabe spielt sie als Ton.", or "Die Fläche
// ist leer." while nothing is drawn.
std::string DescribePlot(const PlotContents& contents, int yZoom, int xZoom);

}  // namespace lumidip
