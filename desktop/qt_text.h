// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team
#pragma once

#include <QString>

#include <string_view>

namespace lumidip {

// The core's texts are UTF-8; Qt's are UTF-16.
inline QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace lumidip
