// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/grey_map.h"

#include <cctype>

namespace lumidip {
namespace {

class HeaderReader {
public:
    explicit HeaderReader(std::string_view bytes) : bytes_(bytes) {}

    // A decimal field after blanks and comments; nothing when there is none or it is
    // larger than any picture of ours.
    std::optional<int> Number()
    {
        SkipBlanksAndComments();
        int value = 0;
        const std::size_t start = at_;
        while (at_ < bytes_.size() && std::isdigit(static_cast<unsigned char>(bytes_[at_])) != 0) {
            if (value > 100000) {
                return std::nullopt;
            }
            value = value * 10 + (bytes_[at_++] - '0');
        }
        return at_ == start ? std::nullopt : std::optional<int>(value);
    }

    // The header ends in exactly one blank after the largest value.
    std::optional<std::size_t> EndOfHeader()
    {
        if (at_ >= bytes_.size() || std::isspace(static_cast<unsigned char>(bytes_[at_])) == 0) {
            return std::nullopt;
        }
        return at_ + 1;
    }

private:
    void SkipBlanksAndComments()
    {
        while (at_ < bytes_.size()) {
            if (bytes_[at_] == '#') {
                while (at_ < bytes_.size() && bytes_[at_] != '\n') {
                    ++at_;
                }
            } else if (std::isspace(static_cast<unsigned char>(bytes_[at_])) != 0) {
                ++at_;
            } else {
                return;
            }
        }
    }

    std::string_view bytes_;
    std::size_t at_ = 2;  // after the magic "P5"
};

}  // namespace

std::optional<GreyMap> ReadGreyMap(std::string_view bytes, int width, int height)
{
    if (!bytes.starts_with("P5")) {
        return std::nullopt;
    }
    HeaderReader header(bytes);
    const std::optional<int> mapWidth = header.Number();
    const std::optional<int> mapHeight = header.Number();
    const std::optional<int> largest = header.Number();
    if (mapWidth != width || mapHeight != height || largest != 255) {
        return std::nullopt;
    }
    const std::optional<std::size_t> pixelsAt = header.EndOfHeader();
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (!pixelsAt || bytes.size() - *pixelsAt != pixels) {
        return std::nullopt;
    }
    return GreyMap{width, height, *pixelsAt};
}

}  // namespace lumidip
