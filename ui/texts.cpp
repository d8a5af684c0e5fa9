// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/texts.h"

#include <stdexcept>

namespace lumidip::texts {

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> parts)
{
    constexpr std::string_view Place = "{}";
    std::string filled;
    std::size_t from = 0;
    for (const std::string_view part : parts) {
        // The search runs in the pattern only, from behind the last place filled. For "{} und {}"
        // with a and b, from goes 0, 2, 9.
        const std::size_t at = pattern.find(Place, from);
        if (at == std::string_view::npos) {
            throw std::logic_error("more parts than places in " + std::string(pattern));
        }
        filled.append(pattern, from, at - from).append(part);
        from = at + Place.size();
    }
    // A place left over is refused as well, so no "{}" of the pattern can reach the reader.
    if (pattern.find(Place, from) != std::string_view::npos) {
        throw std::logic_error("more places than parts in " + std::string(pattern));
    }
    return filled.append(pattern, from);
}

}  // namespace lumidip::texts
