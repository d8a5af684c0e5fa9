// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Checks a pasted PNG against the plot the program shows after one compute at start-up:
// the default planet's limb-darkened curve at the initial zoom, drawn by the core alone.
// Usage: plot_reference <pasted.png>; exit status 0 when every pixel matches.

#include <QImage>

#include <iostream>

#include "ui/preset_texts.h"
#include "model/transit.h"
#include "render/plot_curve.h"
#include "render/plot_surface.h"
#include "render/zoom_scales.h"
#include "ui/number_text.h"

namespace {

using namespace lumidip;

// The road of the window: the preset's field texts, read back as the compute reads them.
QImage StartUpPlot()
{
    ZoomScales scales;
    const PresetTexts texts = LoadPreset(DefaultPreset, scales, U',');
    scales.SetYFactor(1.0);
    scales.SetYZoom(60);
    scales.SetXZoom(55);
    TransitParameters parameters;
    parameters.U1 = ParseNumber(texts.U1, U',');
    parameters.U2 = ParseNumber(texts.U2, U',');
    parameters.Ratio = ParseNumber(texts.Ratio, U',');
    parameters.Impact = ParseNumber(texts.Impact, U',');
    PlotSurface surface;
    PlotCurve(surface, scales, parameters, CurveKind::LimbDarkened);
    const auto* bits = reinterpret_cast<const uchar*>(surface.Bits());
    return QImage(bits, PlotSurface::Width, PlotSurface::Height, PlotSurface::Width * 4, QImage::Format_RGB32)
        .copy();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: plot_reference <pasted.png>\n";
        return 2;
    }
    QImage pasted;
    if (!pasted.load(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << argv[1] << " is not a PNG\n";
        return 1;
    }
    pasted = pasted.convertToFormat(QImage::Format_RGB32);
    const QImage expected = StartUpPlot();
    if (pasted.size() != expected.size()) {
        std::cerr << "pasted " << pasted.width() << 'x' << pasted.height() << ", expected " << expected.width() << 'x'
                  << expected.height() << '\n';
        return 1;
    }
    long differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            differing += pasted.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
        }
    }
    if (differing != 0) {
        std::cerr << differing << " of " << expected.width() * expected.height() << " pixels differ\n";
        return 1;
    }
    return 0;
}
