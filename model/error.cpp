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

}  // namespace lumidip
