// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Checks a pasted PNG against the plot the program shows after one compute at start-up:
// the default planet's limb-darkened curve at the initial zoom, drawn by the core's window alone.
// Usage: plot_reference <pasted.png>; exit status 0 when every pixel matches.

#include <QImage>

#include <iostream>

#include "ui/window.h"

namespace {

using namespace lumidip;

// The core's own window through the same clicks: the intro page's button, then the compute.
QImage StartUpPlot()
{
    Window window(U',');
    window.FormCreate();
    window.Button7Click();
    window.Button1Click();
    const auto* bits = reinterpret_cast<const uchar*>(window.Surface().Bits());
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
