// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/key_names.h"

#include <array>
#include <utility>

#include "ui/keys.h"

namespace lumidip {

// Names a key press in two stages: the modifiers are judged first, and only a press without any
// goes on to the table of plain keys. Main Enter and keypad Enter share one name, so callers
// cannot tell them apart.
std::string_view KeyName(const QKeyEvent& press)
{
    static constexpr std::array<std::pair<int, std::string_view>, 12> Names{{
        {Qt::Key_Return, "Enter"},
        {Qt::Key_Enter, "Enter"},
        {Qt::Key_Space, "Space"},
        {Qt::Key_Escape, "Escape"},
        {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"},
        {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"},
        {Qt::Key_PageUp, "PageUp"},
        {Qt::Key_PageDown, "PageDown"},
        {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},
    }};
    // The keypad's arrows and Enter carry the keypad's modifier.
    const Qt::KeyboardModifiers held = press.modifiers() & ~Qt::KeypadModifier;
    const bool enter = press.key() == Qt::Key_Return || press.key() == Qt::Key_Enter;
    // The match is exact, so adding Alt or Meta leaves the press unnamed. It has to precede the
    // next check, which turns away every held modifier.
    if (enter && held == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return keys::SoundKey;
    }
    if (held != Qt::NoModifier) {
        return {};
    }
    for (const auto& [key, name] : Names) {
        if (key == press.key()) {
            return name;
        }
    }
    return {};
}

}  // namespace lumidip
