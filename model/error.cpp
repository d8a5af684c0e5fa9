// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "model/error.h"

namespace lumidip {

std::string message::NotAFloat(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 40);
    result += '\'';
    result += text;
    result += "' ist kein gültiger Gleitkommawert";
    return result;
}

void Fail(std::string_view message)
{
    throw Error(std::string(message));
}

std::string WithFullStop(std::string_view message)
{
    std::string shown(message);
    // Every byte of a character beyond ASCII is 0x80 or more, so such a character sorts
    // after "." as a whole exactly when its last byte does.
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') {
        shown += '.';
    }
    return shown;
}

}  // namespace lumidip
