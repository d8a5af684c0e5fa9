// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace lumidip {

// An enumerator and the name the layout JSON gives it, where the page and the tests read it.
template <typename Enum>
struct EnumName {
    Enum Value;
    std::string_view Name;
};

// The name of `value` in its enum's table. A value the table lacks is the program's own
// fault: a constant expression that meets one does not compile.
template <typename Enum, std::size_t Size>
constexpr std::string_view NameOf(const std::array<EnumName<Enum>, Size>& names, Enum value)
{
    for (const EnumName<Enum>& row : names) {
        if (row.Value == value) {
            return row.Name;
        }
    }
    throw std::logic_error("an enumerator without a name");
}

}  // namespace lumidip
