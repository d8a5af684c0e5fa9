// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "tests/scenarios/scenarios.h"

#include "model/presets.h"
#include "ui/keys.h"
#include "ui/utf8.h"

namespace lumidip::scenarios {
namespace {

// Written with ',' for the separator.
std::string Typed(std::string text, char32_t separator)
{
    std::string written;
    for (const char c : text) {
        written += c == ',' ? Utf8(separator) : std::string(1, c);
    }
    return written;
}

}  // namespace

std::vector<Scenario> Scenarios(char32_t separator)
{
    const auto field = [separator](const char* edit, const char* text) {
        return Action{"field", {edit, Typed(text, separator)}};
    };
    std::vector<Scenario> set;

    set.push_back({"zur Simulation, Info and back", {{"start", {}}, {"compute", {}}, {"info", {}}, {"start", {}}}});

    // Each planet after another one, the default last: a click on the checked planet does
    // nothing. Its texts replace the fields, the readouts empty, and the curves stay
    // until computed.
    Scenario planets{"every planet", {{"start", {}}, {"check", {"CheckBox2", "1"}}, {"compute", {}}}};
    for (std::size_t i = 1; i <= PlanetPresets.size(); ++i) {
        planets.Steps.push_back({"planet", {std::string(PlanetPresets[i % PlanetPresets.size()].RadioButton)}});
        planets.Steps.push_back({"compute", {}});
    }
    set.push_back(std::move(planets));

    set.push_back({"the plot's description follows compute, Löschen, zoom and the boxes",
                   {{"start", {}},
                    {"compute", {}},
                    {"check", {"CheckBox2", "1"}},
                    {"compute", {}},
                    {"yzoom", {"61"}},
                    {"xzoom", {"56"}},
                    {"clear", {}},
                    {"check", {"CheckBox1", "0"}},
                    {"compute", {}},
                    {"check", {"CheckBox2", "0"}},
                    {"compute", {}},
                    {"check", {"CheckBox1", "1"}},
                    {"compute", {}},
                    {"planet", {"RadioButton1"}}}});

    // The boxes' messages, and what a failed command leaves drawn and written.
    set.push_back({"errors",
                   {{"start", {}},
                    {"check", {"CheckBox2", "1"}},
                    {"compute", {}},
                    field("Edit3", "3"),
                    field("Edit4", "0"),
                    {"compute", {}},
                    field("Edit5", "abc"),
                    {"compute", {}},
                    field("Edit5", "<b>0,1</b>"),
                    {"compute", {}},
                    field("Edit5", "0,05574"),
                    field("Edit3", "0,4378"),
                    field("Edit6", "1E400"),
                    {"xzoom", {"56"}}}});

    set.push_back({"the keyboard walks the Tab stops and presses buttons and boxes",
                   {{"start", {}},
                    {"key", {"Tab"}},
                    {"key", {"Tab"}},
                    {"key", {"Shift+Tab"}},
                    {"focus", {"Button1"}},
                    {"key", {"Enter"}},
                    {"focus", {"CheckBox2"}},
                    {"key", {"Space"}},
                    {"focus", {"Button1"}},
                    {"key", {"Space"}},
                    {"focus", {"Button4"}},
                    {"key", {"Space"}},
                    {"focus", {"Button5"}},
                    {"key", {"Enter"}},
                    {"key", {"Space"}}}});

    // The arrow keys walk the planets in their order on screen and stop at either end,
    // choosing each planet as a click does.
    Scenario arrows{"the arrow keys walk the planets and stop at the ends",
                    {{"start", {}}, {"focus", {std::string(DefaultPreset.RadioButton)}}}};
    for (const char* key : {"Down", "Down", "Up", "Up", "Left", "Right", "Right", "Right", "Right", "Right", "Right",
                            "Down", "Up", "Left", "Left", "Left", "Left", "Left", "Up"}) {
        arrows.Steps.push_back({"key", {key}});
    }
    set.push_back(std::move(arrows));

    // The bars' keys on the deepest planet with both curves, then a curve far off the plot
    // and a failed command, a new planet and "Löschen".
    set.push_back({"the bars' keys, a curve off the plot, a failure, a planet and Löschen",
                   {{"start", {}},
                    {"planet", {std::string(PlanetPresets.back().RadioButton)}},
                    {"check", {"CheckBox2", "1"}},
                    {"compute", {}},
                    {"focus", {"ScrollBar1"}},
                    {"key", {"End"}},
                    {"key", {"PageDown"}},
                    {"focus", {"ScrollBar2"}},
                    {"key", {"Left"}},
                    {"key", {"Home"}},
                    {"key", {"PageUp"}},
                    field("Edit3", "2,99999"),
                    field("Edit4", "0"),
                    {"compute", {}},
                    field("Edit6", "x"),
                    {"compute", {}},
                    {"planet", {std::string(PlanetPresets[PlanetPresets.size() - 2].RadioButton)}},
                    {"clear", {}}}});

    // The sound's steps come from the scenario, never from the face's real sound. An empty
    // plot has nothing to hear; the shortcut plays from any control and Escape stops it,
    // once; what changes the picture stops it, a new planet does not.
    const std::string soundKey(keys::SoundKey);
    set.push_back({"the sound: play, stop, its end, a refusal, its keys and what stops it",
                   {{"start", {}},
                    {"sound", {"play"}},
                    {"check", {"CheckBox2", "1"}},
                    {"compute", {}},
                    {"sound", {"play"}},
                    {"sound", {"stop"}},
                    {"sound", {"play"}},
                    {"sound", {"end"}},
                    {"focus", {"Edit5"}},
                    {"key", {soundKey}},
                    {"key", {"Escape"}},
                    {"key", {"Escape"}},
                    {"focus", {"ScrollBar1"}},
                    {"key", {soundKey}},
                    {"key", {"Right"}},
                    {"focus", {"CheckBox1"}},
                    {"key", {soundKey}},
                    {"key", {soundKey}},
                    {"sound", {"play"}},
                    {"planet", {"RadioButton3"}},
                    {"sound", {"refused"}},
                    {"sound", {"play"}},
                    {"compute", {}},
                    {"sound", {"play"}},
                    {"clear", {}},
                    {"sound", {"play"}},
                    {"compute", {}},
                    {"sound", {"play"}},
                    {"info", {}}}});
    return set;
}

}  // namespace lumidip::scenarios
