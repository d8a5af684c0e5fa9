// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumidip::intro {

// How the intro picture's words read, as both faces show them: the desktop to a screen
// reader, one shown line per line, and the page as its heading and paragraphs.

enum class Script { None, Sub, Sup };

// A run of text of one look. Family is set only where the run leaves the picture's own.
struct Piece {
    std::string Text{};
    double Size = 0;
    Script Position = Script::None;
    bool Italic = false;
    std::optional<std::string> Family{};
    friend bool operator==(const Piece&, const Piece&) = default;
};

// Its pieces in order, blanks collapsed to one space and none at either end.
using Line = std::vector<Piece>;

struct Box {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

enum class BlockKind { Heading, Paragraph, Formula, Diagram };

// A heading, paragraph or formula holds Lines of its Size. A diagram is line art with
// labels of its own: its Description stands for it, Labels are its labels' lines, Area is
// where its line art lies in the picture, and Art its markup, a <g> with the looks of the
// groups round it and without the description.
struct Block {
    BlockKind Kind = BlockKind::Paragraph;
    double Size = 0;
    std::vector<Line> Lines{};
    std::string Description{};
    std::vector<Line> Labels{};
    Box Area{};
    std::string Art{};
};

struct Words {
    std::string Title{};   // the picture's own <title>
    std::string Family{};  // the font family its text is set in
    std::vector<Block> Blocks{};
};

// The words of the picture, in reading order. Each <text> is one piece; a smaller one that
// lies at most 8 px off the line's baseline is the line's subscript (below it) or
// superscript, and the piece after a script, of the line's size on its baseline, goes on
// with the line; every other piece, and one turned by a transform, starts a line. Lines of
// one size that start at one x, each at most 1.6 times that size below the one before, are
// one paragraph; a bold line is the heading; a paragraph further in than the picture's
// margin (the least x of its lines) is a formula. A group with a <desc> is a diagram, which
// stands where it stands as a line of its own: the piece after it starts a new line.
//   <text y="146" font-size="16">δ</text><text y="149.5" font-size="11.2">P</text>
//   <text y="146" font-size="16"> = 1</text>   →   one line: "δ", sub "P", " = 1"
// Throws std::invalid_argument where the markup is not well-formed.
Words Read(std::string_view svg);

// The words as JSON for the faces' builds, one block a line, e.g.
//   {"title":"T","family":"Liberation Sans","blocks":[
//   {"kind":"formula","size":16,"lines":[[{"text":"δ","size":16,"script":"none",
//    "italic":true,"family":null},{"text":"P","size":11.2,"script":"sub",…}]]},
//   {"kind":"diagram","description":"Skizze …","labels":[[…]],
//    "box":{"left":350,"top":72,"width":353,"height":222},"art":"<g …>…</g>"}]}
// "kind" is "heading", "paragraph", "formula" or "diagram", "script" "none", "sub" or "sup".
std::string Json(const Words& words);

}  // namespace lumidip::intro
