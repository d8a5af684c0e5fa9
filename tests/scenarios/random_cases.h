// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <cstdint>
#include <vector>

#include "tests/scenarios/action_script.h"

namespace lumidip::scenarios {

// `count` seeded cases for comparing the web edition's pictures with the core's, as
// the actions a user takes: both boxes unticked while a planet is chosen and the zoom
// bars move (so that nothing is drawn on the way), then the field texts, the boxes, one
// compute and a "show" labelled r<number>-<kind>. The kinds mix the planets as they
// load, realistic parameters, wide ranges, extreme values and inputs that fail, with the
// field texts written in `separator`. The same seed gives the same cases.
std::vector<Action> RandomCases(std::uint64_t seed, int count, char32_t separator);

}  // namespace lumidip::scenarios
