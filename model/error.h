// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lumidip {

// The single error type of the program. It carries the German message exactly as the
// user is to read it; the window appends the full stop when it shows the box.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace message {
inline constexpr std::string_view ZeroDivide = "Gleitkommadivision durch Null";
inline constexpr std::string_view InvalidOperation = "Ungültige Gleitkommaoperation";
inline constexpr std::string_view Overflow = "Gleitkommaüberlauf";

// "'abc' ist kein gültiger Gleitkommawert" for the text "abc", quoted as typed.
std::string NotAFloat(std::string_view text);
}  // namespace message

[[noreturn]] void Fail(std::string_view message);

// The message as the error box shows it: a full stop is appended when the last
// character sorts after "." ("Gleitkommaüberlauf" → "Gleitkommaüberlauf."), not when it
// is "." or sorts before it ("Fertig." and "Fertig!" stay). The text is UTF-8.
std::string WithFullStop(std::string_view message);

}  // namespace lumidip
