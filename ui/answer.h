// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <array>
#include <cstddef>

#include "ui/enum_names.h"

namespace lumidip {

// What a button's handler asks of the face beyond showing the window again: the one
// thing the core cannot do itself, since only the face owns the window, the clipboard
// and the sound output. Every click and every key answers one of these; a face carries
// out the answer and never looks at which button gave it.
//
// The order is the same in both faces: first the face shows the snapshot the handler
// left (ui/snapshot.h), then it carries out the answer. So the picture that goes on the
// clipboard, the caption beside a sound that starts and the window that closes are
// those of the handler that answered. Stopping the sound is no answer: the face stops
// its output whenever a snapshot says the sound does not play, whether the sound button,
// Escape, a new picture or an error box stopped it.
enum class Answer {
    None,
    Close,           // the program ends
    PutPicture,      // the plot's picture goes on the clipboard, replacing what it holds
    EmptyClipboard,  // the plot area is empty: nothing goes on the clipboard
    PlaySound,       // Window::Sound() starts to play, ending whatever played before
};

// In the enum's order, for the page, which gets each answer as its number.
inline constexpr auto AnswerNames = std::to_array<EnumName<Answer>>({
    {Answer::None, "none"},
    {Answer::Close, "close"},
    {Answer::PutPicture, "putPicture"},
    {Answer::EmptyClipboard, "emptyClipboard"},
    {Answer::PlaySound, "playSound"},
});

static_assert(
    [] {
        for (std::size_t number = 0; number < AnswerNames.size(); ++number) {
            if (static_cast<std::size_t>(AnswerNames[number].Value) != number) {
                return false;
            }
        }
        return true;
    }(),
    "the page names an answer by its number");

}  // namespace lumidip
