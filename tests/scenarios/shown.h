// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/scaled_plot.h"
#include "tests/scenarios/window_player.h"
#include "ui/layout.h"

namespace lumidip::scenarios {

// A control as a screen reader finds it: its role, from its kind in the layout table
// ("push button", "radio button", "grouping", …), and the name it is read by, where the
// table gives one (its own, or a caption as the window shows it now): else the face's
// own, as the intro picture's title or a field's label.
struct Heard {
    std::string Control;
    std::string Role;
    std::optional<std::string> Name;
    friend bool operator==(const Heard&, const Heard&) = default;
};

// What the core's window shows a user at one moment, by the controls' designer names.
struct Shown {
    std::string Label;
    std::map<std::string, std::string> Texts;  // every field
    std::map<std::string, bool> Checks;        // every radio button and check box
    std::map<std::string, int> Positions;      // every scroll bar
    std::string Planet;                        // the checked radio button
    bool IntroVisible = false;
    bool Empty = true;  // nothing drawn in the plot area
    bool SoundPlaying = false;
    std::string Description;
    // The error boxes' messages since the moment before.
    std::vector<std::string> Messages;
    std::string Focus;
    std::vector<std::string> TabStops;
    // The controls that can be used now, in the table's order.
    std::vector<Heard> Accessible;
};

std::string_view RoleOf(layout::ControlKind kind);

// Takes the player's messages, so that the next moment has only its own.
Shown ShownNow(WindowPlayer& player, std::string label);

// As one line of JSON: the names of Texts, Checks and Positions as keys of their own,
// and "label", "planet", "intro", "empty", "soundPlaying", "pixels", "description", "messages", "focus",
// "tabStops" and "accessible" ([{"control", "role", "name" or null}, …]). "pixels" holds the
// plot area's pixels that are not white: base64 of x, y as 16-bit little endian and red,
// green, blue bytes, row by row.
std::string ShownJson(const Shown& shown, PlotSurface& surface);

// A picture of the plot at another size in the form of "pixels".
std::string PicturePixels(const ScaledPlot& picture, PixelOrder order);

}  // namespace lumidip::scenarios
