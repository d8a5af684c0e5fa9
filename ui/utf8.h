// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string>

namespace lumidip {

// The UTF-8 bytes of one character. A value that is no Unicode character (a surrogate or
// beyond U+10FFFF) is written as U+FFFD, so that every text produced stays valid UTF-8.
std::string Utf8(char32_t c);

}  // namespace lumidip
