// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <cstdint>
#include <cstring>

namespace lumidip {

// The IEEE 754 bits of a double and back. A copy of the bytes does what std::bit_cast
// does and compiles with every standard library the core is built with, WebAssembly's
// included.
inline std::uint64_t BitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double DoubleOfBits(std::uint64_t bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace lumidip
