// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumidip::scenarios {

// One thing a user does to the window, as each face's tests play it on their widgets or
// the page and the scenario player plays it on the core. One action a line, words
// separated by one space, texts percent-encoded as JavaScript's encodeURIComponent does:
//   start / info               "zur Simulation" / "Info"
//   planet RadioButton3        click a planet
//   field Edit5 0%2C055        type a field's whole text ("0,055")
//   check CheckBox2 1          tick (1) or untick (0) a box, a click if it changes
//   yzoom 120 / xzoom 40       move a zoom bar to a position
//   wheel ScrollBar1 -0.5      turn the wheel over a bar by notches, forward positive
//   compute / clear            "Kurve berechnen und zeichnen" / "Löschen"
//   focus Button1              put the focus on a Tab stop
//   key Tab                    press a key on the control with the focus: Tab, Shift+Tab,
//                              or a key of the key table (ui/keys.h) for its kind
//   clipboard / clipboard refused
//                              "Clipboard", and the face's clipboard refusing the picture
//   sound play / sound stop    "Kurve anhören" / "Anhalten": the sound button's click,
//                              which must show that caption before
//   sound end / sound refused  the face's sound ends by itself / its output will not
//                              play, reported at this step rather than when the real
//                              sound would end, so that no test races it
//   show r17                   report what the window shows now, under a label
struct Action {
    std::string Verb;
    std::vector<std::string> Arguments;  // decoded
};

std::string PercentEncode(std::string_view text);
// Throws std::invalid_argument for a malformed escape.
std::string PercentDecode(std::string_view text);

// Throws std::invalid_argument for an empty line.
Action ParseAction(std::string_view line);
std::string FormatAction(const Action& action);

}  // namespace lumidip::scenarios
