// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string>
#include <string_view>

namespace lumidip {

// The UTF-8 text as a JSON string, quotes included: `say "hi"` → `"say \"hi\""`,
// a tab → `"\u0009"`; bytes from 0x80 up pass unchanged, so "ü" stays "ü".
std::string JsonQuoted(std::string_view text);

}  // namespace lumidip
