// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string>
#include <vector>

#include "tests/scenarios/action_script.h"

namespace lumidip::scenarios {

// A user's way through the window from start-up, the intro page showing, that every
// face plays and compares, after each step, with what the core's window shows.
struct Scenario {
    std::string Name;
    std::vector<Action> Steps;
};

// The set every face plays, the typed numbers written with `separator`.
std::vector<Scenario> Scenarios(char32_t separator);

}  // namespace lumidip::scenarios
