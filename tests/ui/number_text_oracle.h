// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string>
#include <string_view>

namespace lumidip {

// A slow reference for both field formats that shares nothing with the implementation:
// glibc's printf writes the exact decimal expansion of a double, and schoolbook
// arithmetic on digit strings rounds it. `separator` is the decimal separator as it is
// to appear in the text. v must be finite.
std::string OracleGeneral(double v, std::string_view separator);
std::string OracleReadout(double v, std::string_view separator);

}  // namespace lumidip
