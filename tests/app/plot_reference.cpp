// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Checks a PNG against the plot the program shows after the clicks of a case, drawn by
// the core's window alone:
//   plot_reference <case> <pasted.png>
//     the clipboard's picture, the core's 750 x 500 surface;
//   plot_reference <case> <screenshot.png> <left> <top> <width> <height>
//     the screen's pixels of the plot from (left, top): the core's drawing of the same
//     curves at width x height.
// Cases: "compute", the default planet's limb-darkened curve at the initial zoom after the
// intro page's button and a compute; "broken", then u1 = 3 and u2 = 0 typed and computed
// again, which breaks that curve part of the way.
// Exit status 0 when every pixel matches.

#include <QImage>

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "render/scaled_plot.h"
#include "ui/window.h"

namespace {

using namespace lumidip;

QImage Words(const std::uint32_t* words, int width, int height)
{
    return QImage(reinterpret_cast<const uchar*>(words), width, height, width * 4, QImage::Format_RGB32).copy();
}

// The core's own window through the clicks of the case; false for an unknown case.
bool Play(std::string_view name, Window& window)
{
    window.FormCreate();
    window.Button7Click();
    window.Button1Click();
    if (name == "compute") {
        return true;
    }
    if (name == "broken") {
        window.Type("Edit3", "3");
        window.Type("Edit4", "0");
        window.Button1Click();
        return !window.ErrorBoxText().empty();
    }
    return false;
}

int Compare(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size()) {
        std::cerr << "found " << actual.width() << 'x' << actual.height() << ", expected " << expected.width() << 'x'
                  << expected.height() << '\n';
        return 1;
    }
    long differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            differing += actual.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
        }
    }
    if (differing != 0) {
        std::cerr << differing << " of " << expected.width() * expected.height() << " pixels differ\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 7) {
        std::cerr << "usage: plot_reference <case> <pasted.png> | <case> <screenshot.png> <left> <top> <width> <height>\n";
        return 2;
    }
    Window window(U',');
    if (!Play(argv[1], window)) {
        std::cerr << "no case " << argv[1] << '\n';
        return 2;
    }
    QImage found;
    if (!found.load(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::cerr << argv[2] << " is not a PNG\n";
        return 1;
    }
    found = found.convertToFormat(QImage::Format_RGB32);
    if (argc == 3) {
        return Compare(found, Words(window.Surface().Bits(), PlotSurface::Width, PlotSurface::Height));
    }
    const int left = std::atoi(argv[3]);
    const int top = std::atoi(argv[4]);
    const int width = std::atoi(argv[5]);
    const int height = std::atoi(argv[6]);
    ScaledPlot plot;
    plot.Draw(width, height, window.Curves());
    return Compare(found.copy(left, top, width, height), Words(plot.Words(), plot.Width(), plot.Height()));
}
