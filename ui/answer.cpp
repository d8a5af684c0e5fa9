// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/answer.h"

namespace lumidip {

// Gives each answer its fixed name; the switch has no default, so a value outside the enum's list
// leaves it and yields an empty string.
std::string_view AnswerName(Answer answer)
{
    switch (answer) {
    case Answer::None:
        return "none";
    case Answer::Close:
        return "close";
    case Answer::PutPicture:
        return "putPicture";
    case Answer::EmptyClipboard:
        return "emptyClipboard";
    case Answer::PlaySound:
        return "playSound";
    case Answer::StopSound:
        return "stopSound";
    }
    return "";
}

}  // namespace lumidip
