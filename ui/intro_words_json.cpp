// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include <string>

#include "ui/intro_words.h"
#include "ui/json.h"
#include "ui/number_text.h"

namespace lumidip::intro {
namespace {

// The sizes as the picture writes them: 11.2, not 11.199999999999999.
std::string Number(double value)
{
    // JSON takes a full stop as its decimal mark, so the mark is passed here by hand; a comma
    // would split the number in two.
    return FormatGeneral(value, U'.');
}

// None leaves the switch by break and shares the last return, which also gives a value outside the
// enum a valid name. With no default label, a compiler can warn when a new script is not handled.
std::string_view ScriptName(Script script)
{
    switch (script) {
    case Script::Sub:
        return "sub";
    case Script::Sup:
        return "sup";
    case Script::None:
        break;
    }
    return "none";
}

std::string_view KindName(BlockKind kind)
{
    switch (kind) {
    case BlockKind::Heading:
        return "heading";
    case BlockKind::Formula:
        return "formula";
    case BlockKind::Diagram:
        return "diagram";
    case BlockKind::Paragraph:
        break;
    }
    return "paragraph";
}

std::string PieceJson(const Piece& piece)
{
    // The text and names are quoted, while the size and the booleans stand bare. A piece without a
    // family writes null, so a reader can tell it from a piece that names one.
    return "{\"text\":" + JsonQuoted(piece.Text) + ",\"size\":" + Number(piece.Size) +
           ",\"script\":" + JsonQuoted(ScriptName(piece.Position)) + ",\"italic\":" + (piece.Italic ? "true" : "false") +
           ",\"family\":" + (piece.Family ? JsonQuoted(*piece.Family) : "null") + "}";
}

std::string LinesJson(const std::vector<Line>& lines)
{
    std::string json = "[";
    for (const Line& line : lines) {
        // The string holds just its opening bracket until the first line is added, so a length
        // above 1 means a comma is due. Two lines without pieces give "[[],[]]".
        json += json.size() > 1 ? ",[" : "[";
        const char* separator = "";
        for (const Piece& piece : line) {
            json += separator + PieceJson(piece);
            separator = ",";
        }
        json += "]";
    }
    return json + "]";
}

std::string BlockJson(const Block& block)
{
    std::string json = "{\"kind\":" + JsonQuoted(KindName(block.Kind));
    // A block that is not a diagram ends here, so its object has a size and lines but no
    // description, labels, box or art; a diagram has those four and neither of the first two.
    if (block.Kind != BlockKind::Diagram) {
        return json + ",\"size\":" + Number(block.Size) + ",\"lines\":" + LinesJson(block.Lines) + "}";
    }
    const Box& box = block.Area;
    return json + ",\"description\":" + JsonQuoted(block.Description) + ",\"labels\":" + LinesJson(block.Labels) +
           ",\"box\":{\"left\":" + std::to_string(box.Left) + ",\"top\":" + std::to_string(box.Top) +
           ",\"width\":" + std::to_string(box.Width) + ",\"height\":" + std::to_string(box.Height) +
           "},\"art\":" + JsonQuoted(block.Art) + "}";
}

}  // namespace

std::string Json(const Words& words)
{
    std::string json = "{\"title\":" + JsonQuoted(words.Title) + ",\"family\":" + JsonQuoted(words.Family) +
                       ",\"blocks\":[";
    // The first block needs the line break without the comma. With no blocks the array holds just
    // white space, which is still valid JSON.
    const char* separator = "\n";
    for (const Block& block : words.Blocks) {
        json += separator + BlockJson(block);
        separator = ",\n";
    }
    return json + "\n]}\n";
}

}  // namespace lumidip::intro
