// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumidip::svg {

// One node of a picture: an element with its attributes and children, or, with an empty
// Name, a run of character data in Text (entities already decoded).
struct Node {
    std::string Name{};
    std::vector<std::pair<std::string, std::string>> Attributes{};
    std::vector<Node> Children{};
    std::string Text{};

    bool IsText() const { return Name.empty(); }
    // The attribute's value, or nullptr where the element has none.
    const std::string* Attribute(std::string_view name) const;
    // All character data within, its descendants' included.
    std::string AllText() const;
};

// The document's root element from its markup: elements, attributes in single or double
// quotes, character data, comments, processing instructions and a DOCTYPE, all that the
// project's own pictures hold. Throws std::invalid_argument where the markup is not
// well-formed.
Node Parsed(std::string_view markup);

// The node as markup again, with &, <, > and " escaped where they must be:
//   <text x="1">a &lt; b</text>  →  the same text
std::string Serialised(const Node& node);

}  // namespace lumidip::svg
