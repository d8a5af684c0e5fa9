// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <array>
#include <string_view>

namespace lumidip {

// What a button's handler asks of the face beyond showing the window again: the one
// thing the core cannot do itself, since only the face owns the window and the clipboard.
// Every click and every key answers one of these; a face carries out the answer and never
// looks at which button gave it.
enum class Answer {
    None,
    Close,           // the program ends
    PutPicture,      // the plot's picture goes on the clipboard, replacing what it holds
    EmptyClipboard,  // the plot area is empty: nothing goes on the clipboard
    PlaySound,       // Window::Sound() starts to play, ending whatever played before
    StopSound,       // the sound stops now
};

// In the enum's order, for the page, which gets each answer as its number.
inline constexpr std::array<Answer, 6> Answers{Answer::None,           Answer::Close,     Answer::PutPicture,
                                               Answer::EmptyClipboard, Answer::PlaySound, Answer::StopSound};

// "none", "close", "putPicture", "emptyClipboard", "playSound", "stopSound".
std::string_view AnswerName(Answer answer);

}  // namespace lumidip
