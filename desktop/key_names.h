// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QKeyEvent>

#include <string_view>

namespace lumidip {

// The key table's name of a pressed Qt key (ui/keys.h), or empty for one it never names:
// any other key, and any key with Alt, Control, Meta or Shift held but the sound's
// shortcut, Control and Shift with Return or the keypad's Enter.
std::string_view KeyName(const QKeyEvent& press);

}  // namespace lumidip
