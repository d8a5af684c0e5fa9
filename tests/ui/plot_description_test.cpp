// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/plot_description.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace lumidip {
namespace {

// Checks the sentence DescribePlot composes from a PlotContents and the two zoom positions. Drawn
// and Empty assemble the contents by hand, so states such as a curve that broke off need no window
// and no computation. One table pairs each state with its positions and the complete German text,
// and a single loop compares them.
constexpr auto LimbDarkened = CurveKind::LimbDarkened;
constexpr auto Uniform = CurveKind::Uniform;

// The braces fill PlotContents by position, so a change in the order of its members has to be
// followed here and in Empty. An absent loss means that curve has no finished result to name, and
// broken tells which curve stopped with an error. The false marks the area as not empty.
PlotContents Drawn(std::optional<std::string> limbDarkenedLoss, std::optional<std::string> uniformLoss,
                   std::optional<CurveKind> broken = std::nullopt)
{
    return {std::move(limbDarkenedLoss), std::move(uniformLoss), broken, false, {}};
}

// The true in fourth place marks the area as empty. A limb-darkened loss can still be passed,
// because a curve may finish and yet leave no pixel inside the area.
PlotContents Empty(std::optional<CurveKind> broken = std::nullopt, std::optional<std::string> limbDarkenedLoss = {})
{
    return {std::move(limbDarkenedLoss), std::nullopt, broken, true, {}};
}

// YZoom stands before XZoom, the order in which DescribePlot takes them. Both are int, so swapped
// numbers would compile and show up just as a wrong sentence.
struct Case {
    const char* Name;
    PlotContents Contents;
    int YZoom;
    int XZoom;
    const char* Description;
};

TEST(DescribePlotTest, Sentences)
{
    // The losses are finished strings with their percent sign, and the expected texts are compared
    // whole, spaces between sentences included. Sentences about an empty area leave out the zoom
    // positions and the keyboard hint.
    const Case cases[] = {
        {"nothing drawn", Empty(), 60, 55, "Die Fläche ist leer."},
        // A curve drawn whole whose pixels all fall outside the area leaves it empty.
        {"empty wins over a readout", Empty(std::nullopt, "-9900,000 %"), 60, 55, "Die Fläche ist leer."},
        {"an error before the first pixel", Empty(LimbDarkened), 60, 55,
         "Die Fläche ist leer. Die Kurve mit Randverdunkelung (schwarz) brach mit einem Fehler ab."},
        {"limb-darkened curve", Drawn("0,372 %", std::nullopt), 60, 55,
         "Gezeichnet bei y-Zoom 60 und x-Zoom 55: die Kurve mit Randverdunkelung (schwarz), Helligkeitsverlust "
         "0,372 %. "
         "Strg+Umschalt+Eingabe spielt sie als Ton."},
        {"uniform curve", Drawn(std::nullopt, "0,311 %"), 61, 56,
         "Gezeichnet bei y-Zoom 61 und x-Zoom 56: die Kurve ohne Randverdunkelung (grau), Helligkeitsverlust 0,311 %. "
         "Strg+Umschalt+Eingabe spielt sie als Ton."},
        {"both curves, limb-darkened first", Drawn("0,372 %", "0,311 %"), 300, 20,
         "Gezeichnet bei y-Zoom 300 und x-Zoom 20: die Kurve mit Randverdunkelung (schwarz), Helligkeitsverlust "
         "0,372 % und die Kurve ohne Randverdunkelung (grau), Helligkeitsverlust 0,311 %. "
         "Strg+Umschalt+Eingabe spielt sie als Ton."},
        // The readout goes in as its field shows it, whatever the locale's separator.
        {"the readout's own text", Drawn("1.522756E8 %", std::nullopt), 20, 90,
         "Gezeichnet bei y-Zoom 20 und x-Zoom 90: die Kurve mit Randverdunkelung (schwarz), Helligkeitsverlust "
         "1.522756E8 %. "
         "Strg+Umschalt+Eingabe spielt sie als Ton."},
        {"only the start of the broken curve", Drawn(std::nullopt, std::nullopt, LimbDarkened), 60, 55,
         "Gezeichnet bei y-Zoom 60 und x-Zoom 55: der Anfang der Kurve mit Randverdunkelung (schwarz), bis ein Fehler "
         "sie abbrach. "
         "Strg+Umschalt+Eingabe spielt sie als Ton."},
        {"only the start of the broken uniform curve", Drawn(std::nullopt, std::nullopt, Uniform), 60, 55,
         "Gezeichnet bei y-Zoom 60 und x-Zoom 55: der Anfang der Kurve ohne Randverdunkelung (grau), bis ein Fehler "
         "sie abbrach. "
         "Strg+Umschalt+Eingabe spielt sie als Ton."},
        {"a whole curve, then the broken one", Drawn("0,372 %", std::nullopt, Uniform), 20, 90,
         "Gezeichnet bei y-Zoom 20 und x-Zoom 90: die Kurve mit Randverdunkelung (schwarz), Helligkeitsverlust "
         "0,372 %. Die Kurve ohne Randverdunkelung (grau) brach mit einem Fehler ab. "
         "Strg+Umschalt+Eingabe spielt sie als Ton."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DescribePlot(c.Contents, c.YZoom, c.XZoom), c.Description) << c.Name;
    }
}

}  // namespace
}  // namespace lumidip
