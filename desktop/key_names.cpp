// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/key_names.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ui/keys.h"

namespace lumidip {

// Turns a Qt key press into the key table's spelling in three steps: the base key is looked up by
// its code, the held modifiers are joined to it as a chord, and the table then decides whether it
// knows that chord.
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
    const Qt::KeyboardModifiers chordModifiers =
        Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier | Qt::ShiftModifier;
    const auto named =
        std::find_if(Names.begin(), Names.end(), [&press](const auto& row) { return row.first == press.key(); });
    // A modifier outside the four, such as a group switch, leaves the press unnamed rather than
    // passing it off as the plain key.
    if (named == Names.end() || (held & ~chordModifiers) != Qt::NoModifier) {
        return {};
    }
    const keys::Held chord{.Alt = held.testFlag(Qt::AltModifier),
                           .Ctrl = held.testFlag(Qt::ControlModifier),
                           .Meta = held.testFlag(Qt::MetaModifier),
                           .Shift = held.testFlag(Qt::ShiftModifier)};
    // Ctrl with the keypad's Enter arrives here as Ctrl and "Enter", the same chord as Ctrl with
    // Return.
    return keys::NameInTable(keys::Chord(chord, named->second));
}

}  // namespace lumidip
