// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/plot_description.h"

#include <string_view>

#include "ui/keys.h"
#include "ui/layout.h"

namespace lumidip {
namespace {

// By the caption of the check box that draws it, and its colour.
std::string CurveName(CurveKind kind)
{
    // The caption is read from the layout table, so the spoken name follows the check box's
    // wording. Any kind other than LimbDarkened is named by CheckBox2 and grey.
    const bool limbDarkened = kind == CurveKind::LimbDarkened;
    return "Kurve " + std::string(layout::ControlNamed(limbDarkened ? "CheckBox1" : "CheckBox2").Caption) +
           (limbDarkened ? " (schwarz)" : " (grau)");
}

// Under the results' heading.
std::string Whole(CurveKind kind, std::string_view loss)
{
    return "die " + CurveName(kind) + ", " + std::string(layout::ControlNamed("Label5").Caption) + " " +
           std::string(loss);
}

std::string BrokenNote(CurveKind kind)
{
    return "Die " + CurveName(kind) + " brach mit einem Fehler ab.";
}

}  // namespace

std::string DescribePlot(const PlotContents& contents, int yZoom, int xZoom)
{
    if (contents.Empty) {
        std::string empty = "Die Fläche ist leer.";
        // A curve can break before its first pixel, so an empty plot may still have an error to
        // tell of.
        if (contents.Broken) {
            empty += ' ' + BrokenNote(*contents.Broken);
        }
        return empty;
    }
    std::string drawn;
    // The first curve goes in bare and the next after " und ", so an empty drawn also tells the
    // code below that no whole curve was named.
    const auto add = [&drawn](const std::string& curve) { drawn += (drawn.empty() ? "" : " und ") + curve; };
    if (contents.LimbDarkenedLoss) {
        add(Whole(CurveKind::LimbDarkened, *contents.LimbDarkenedLoss));
    }
    if (contents.UniformLoss) {
        add(Whole(CurveKind::Uniform, *contents.UniformLoss));
    }
    // With no whole curve before it, the pixels drawn are the broken curve's own.
    const bool onlyTheBrokenStart = drawn.empty() && contents.Broken;
    if (onlyTheBrokenStart) {
        add("der Anfang der " + CurveName(*contents.Broken) + ", bis ein Fehler sie abbrach");
    }
    std::string description = "Gezeichnet bei y-Zoom " + std::to_string(yZoom) + " und x-Zoom " + std::to_string(xZoom) +
                              ": " + drawn + ".";
    // A whole curve followed by a broken one gets its own sentence here. A lone broken start is
    // already named in drawn, and without the second test its error would be told twice.
    if (contents.Broken && !onlyTheBrokenStart) {
        description += ' ' + BrokenNote(*contents.Broken);
    }
    return description + " " + std::string(keys::SoundKeySpoken) + " spielt sie als Ton.";
}

}  // namespace lumidip
