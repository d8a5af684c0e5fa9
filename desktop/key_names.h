// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QKeyEvent>

#include <string_view>

namespace lumidip {

// The key table's name of a pressed Qt key with the modifiers held (ui/keys.h, Chord), or
// empty for one the table never names: Return and the keypad's Enter are both "Enter".
std::string_view KeyName(const QKeyEvent& press);

}  // namespace lumidip
