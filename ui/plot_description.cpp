// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/plot_description.h"

#include <string_view>

#include "ui/layout.h"
#include "ui/texts.h"

namespace lumidip {
namespace {

// Takes the wording from the check box's row in the layout table, so a caption changed there
// changes the description too. Any kind other than LimbDarkened is named after CheckBox2.
std::string CurveName(CurveKind kind)
{
    const bool limbDarkened = kind == CurveKind::LimbDarkened;
    return texts::Filled(limbDarkened ? texts::LimbDarkenedCurve : texts::UniformCurve,
                         {layout::ControlNamed(limbDarkened ? "CheckBox1" : "CheckBox2").Caption});
}

// Under the results' heading.
std::string Whole(CurveKind kind, std::string_view loss)
{
    return texts::Filled(texts::WholeCurve, {CurveName(kind), layout::ControlNamed("Label5").Caption, loss});
}

std::string BrokenNote(CurveKind kind)
{
    return texts::Filled(texts::BrokenNote, {CurveName(kind)});
}

}  // namespace

std::string DescribePlot(const PlotContents& contents, int yZoom, int xZoom)
{
    // An error can cut a curve off before its first pixel, so the note on it may follow even the
    // sentence for an empty plot. Zoom positions and the hint at the sound are left out here.
    if (contents.Empty) {
        std::string empty(texts::PlotEmpty);
        if (contents.Broken) {
            empty += ' ' + BrokenNote(*contents.Broken);
        }
        return empty;
    }
    std::string drawn;
    // The first curve stands alone; a second one turns drawn into "first und second".
    const auto add = [&drawn](const std::string& curve) {
        drawn = drawn.empty() ? curve : texts::Filled(texts::BothCurves, {drawn, curve});
    };
    if (contents.LimbDarkenedLoss) {
        add(Whole(CurveKind::LimbDarkened, *contents.LimbDarkenedLoss));
    }
    if (contents.UniformLoss) {
        add(Whole(CurveKind::Uniform, *contents.UniformLoss));
    }
    // With no whole curve before it, the pixels drawn are the broken curve's own.
    const bool onlyTheBrokenStart = drawn.empty() && contents.Broken;
    if (onlyTheBrokenStart) {
        add(texts::Filled(texts::BrokenStart, {CurveName(*contents.Broken)}));
    }
    std::string description =
        texts::Filled(texts::PlotDrawn, {std::to_string(yZoom), std::to_string(xZoom), drawn});
    // Left out where BrokenStart has already told of the error, so that it is not told twice.
    if (contents.Broken && !onlyTheBrokenStart) {
        description += ' ' + BrokenNote(*contents.Broken);
    }
    return description + ' ' + texts::Filled(texts::ListenHint, {texts::SoundKeySpoken});
}

}  // namespace lumidip
