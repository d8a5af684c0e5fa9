// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/intro_words.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "ui/number_text.h"
#include "ui/svg_tree.h"

namespace lumidip::intro {
namespace {

using svg::Node;

// Turns an SVG page into words that can reflow: headings, paragraphs, formulas and diagrams in
// document order. Read parses the text and lets a Collector walk the tree; <text> nodes gather
// until a diagram or the end, then LinesOf joins them into lines and Flush joins the lines into
// blocks. Formulas are told from paragraphs only in Done, which needs the leftmost start of all
// text blocks. Nodes are held by pointer, so the parsed tree must live until Done has run.
constexpr double ScriptOffset = 8;  // lines lie 20 px apart; scripts sit at most 6 px off their baseline
// The widest step between baselines within a paragraph, as a multiple of the font size: at size 15
// the limit is 24, so a step of 20 continues the paragraph and one of 30 starts another.
constexpr double ParagraphSpacing = 1.6;
constexpr double ArtMargin = 2;  // beyond the line art's points, for the strokes' width

// A missing attribute counts as 0, which is also SVG's default for the coordinates read here. The
// point is passed explicitly because SVG numbers use it whatever the user's language.
double Number(const Node& node, std::string_view name)
{
    const std::string* value = node.Attribute(name);
    return value == nullptr ? 0 : ParseNumber(*value, U'.');
}

// Compares the exact text of the node's own attribute: a weight of 700 is not "bold" here, nor is
// one set on a group around the node.
bool HasValue(const Node& node, std::string_view name, std::string_view value)
{
    const std::string* found = node.Attribute(name);
    return found != nullptr && *found == value;
}

// Only a <desc> directly in the group counts; a group that merely contains a diagram deeper down
// is walked like any other.
bool IsDiagram(const Node& node)
{
    return node.Name == "g" && std::any_of(node.Children.begin(), node.Children.end(),
                                           [](const Node& child) { return child.Name == "desc"; });
}

std::string Simplified(std::string_view text)
{
    std::string simple;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (!blank) {
            simple += c;
        } else if (!simple.empty() && simple.back() != ' ') {
            // A blank is added only after a character that is not one, so leading blanks vanish
            // and at most one is left at the end for the step below to drop.
            simple += ' ';
        }
    }
    if (!simple.empty() && simple.back() == ' ') {
        simple.pop_back();
    }
    return simple;
}

// A <text>'s runs: its characters with the looks its tspans give them.
void AddRuns(const Node& node, Piece looks, std::vector<Piece>& runs)
{
    // Looks is this call's own copy, so what a tspan sets reaches its descendants but not the text
    // after it.
    if (const std::string* style = node.Attribute("font-style")) {
        looks.Italic = *style == "italic";
    }
    if (const std::string* family = node.Attribute("font-family")) {
        looks.Family = *family;
    }
    for (const Node& child : node.Children) {
        if (child.IsText()) {
            looks.Text = child.Text;
            runs.push_back(looks);
        } else {
            AddRuns(child, looks, runs);
        }
    }
}

// One blank between words, across the runs too, and none at either end of the line.
Line Tidied(const Line& line)
{
    Line tidy;
    // Starting as true drops leading blanks. The flag lives on from piece to piece, so "a "
    // followed by " b" becomes "a " and "b", with one blank between the words.
    bool blankBefore = true;
    for (Piece piece : line) {
        std::string text;
        for (const char c : piece.Text) {
            const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
            if (!blank) {
                text += c;
            } else if (!blankBefore) {
                text += ' ';
            }
            blankBefore = blank;
        }
        piece.Text = std::move(text);
        tidy.push_back(std::move(piece));
    }
    while (!tidy.empty() && tidy.back().Text.ends_with(' ')) {
        tidy.back().Text.pop_back();
        if (tidy.back().Text.empty()) {
            tidy.pop_back();
        }
    }
    std::erase_if(tidy, [](const Piece& piece) { return piece.Text.empty(); });
    return tidy;
}

// All but Pieces come from the piece that opened the line and stay unchanged as others join, so a
// second script is still measured against the line's baseline, not against the first script.
struct PlacedLine {
    double X = 0;
    double Y = 0;
    double Size = 0;
    bool Bold = false;
    Line Pieces;
};

// The lines of a run of <text> pieces that nothing else parts.
std::vector<PlacedLine> LinesOf(const std::vector<const Node*>& texts)
{
    std::vector<PlacedLine> lines;
    bool lastWasScript = false;
    for (const Node* text : texts) {
        const double y = Number(*text, "y");
        const double size = Number(*text, "font-size");
        // A piece with a transform has its y in other coordinates, so it always opens a line. The
        // test for empty lines also guards the calls of lines.back() below.
        const bool onBaseline = !lines.empty() && text->Attribute("transform") == nullptr;
        // With a line of size 15 at y 100, a piece of size 10 at y 94 is 6 px off and becomes Sup,
        // one at y 104 becomes Sub; at y 120 it is too far away and opens a line.
        const bool script = onBaseline && size < lines.back().Size && std::abs(y - lines.back().Y) <= ScriptOffset;
        // Text returns to its line only straight after a script and with exactly the line's size
        // and y. Without a script between them, two pieces on one baseline stay two lines, as
        // columns do.
        const bool afterScript = onBaseline && lastWasScript && size == lines.back().Size && y == lines.back().Y;
        Piece looks{.Size = size};
        if (script) {
            looks.Position = y < lines.back().Y ? Script::Sup : Script::Sub;
        } else if (!afterScript) {
            lines.push_back({Number(*text, "x"), y, size, HasValue(*text, "font-weight", "bold"), {}});
        }
        AddRuns(*text, looks, lines.back().Pieces);
        lastWasScript = script;
    }
    // Tidied only now that every piece has joined, since whether a blank stays depends on the
    // piece before it.
    for (PlacedLine& line : lines) {
        line.Pieces = Tidied(line.Pieces);
    }
    std::erase_if(lines, [](const PlacedLine& line) { return line.Pieces.empty(); });
    return lines;
}

// Takes the numbers out of a point list or path data and pairs them as x and y: "M10 20L30-5"
// gives (10, 20) and (30, −5). Command letters are skipped without being interpreted, so this
// presumes absolute coordinates in pairs; an H or V, with its single number, would shift all later
// pairs.
void AddPairs(std::string_view text, std::vector<std::pair<double, double>>& points)
{
    std::vector<double> numbers;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        if (text[i] == '-') {
            ++i;
        }
        while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) {
            ++i;
        }
        if (i > start && text.substr(start, i - start) != "-") {
            numbers.push_back(ParseNumber(text.substr(start, i - start), U'.'));
        } else {
            // Whatever starts no number, a lone minus included, is passed over by one character,
            // so that the loop always advances.
            i = start + 1;
        }
    }
    // The bound i + 1 leaves out a last number that has no partner.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        points.emplace_back(numbers[i], numbers[i + 1]);
    }
}

// Every point the line art passes through; its labels lie within.
void AddPoints(const Node& node, std::vector<std::pair<double, double>>& points)
{
    const auto n = [&](std::string_view name) { return Number(node, name); };
    if (node.Name == "rect") {
        points.emplace_back(n("x"), n("y"));
        points.emplace_back(n("x") + n("width"), n("y") + n("height"));
    } else if (node.Name == "line") {
        points.emplace_back(n("x1"), n("y1"));
        points.emplace_back(n("x2"), n("y2"));
    } else if (node.Name == "circle") {
        // Two opposite corners of the circle's bounding box are enough, as AreaOf looks only for
        // the extremes.
        points.emplace_back(n("cx") - n("r"), n("cy") - n("r"));
        points.emplace_back(n("cx") + n("r"), n("cy") + n("r"));
    } else if (node.Name == "polyline" || node.Name == "polygon") {
        // The conditional yields a temporary string, which lives until the call has returned;
        // AddPairs stores numbers only, so no view of it remains.
        AddPairs(node.Attribute("points") != nullptr ? *node.Attribute("points") : "", points);
    } else if (node.Name == "path") {
        AddPairs(node.Attribute("d") != nullptr ? *node.Attribute("d") : "", points);
    }
    for (const Node& child : node.Children) {
        AddPoints(child, points);
    }
}

Box AreaOf(const Node& diagram)
{
    std::vector<std::pair<double, double>> points;
    AddPoints(diagram, points);
    // Each bound starts at the infinity that any point replaces, so the first point sets all four.
    double left = std::numeric_limits<double>::infinity();
    double top = left;
    double right = -left;
    double bottom = -left;
    for (const auto& [x, y] : points) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // Without this the infinities would be cast to int, which is undefined; a diagram without
    // points gets an empty box.
    if (points.empty()) {
        return {};
    }
    // Rounds outwards to whole pixels. Points from x 10.5 to 20.2 give a left edge of 8 and a
    // right edge of 23, so the width is 15, counted from the rounded edge.
    const int l = static_cast<int>(std::floor(left - ArtMargin));
    const int t = static_cast<int>(std::floor(top - ArtMargin));
    return {l, t, static_cast<int>(std::ceil(right + ArtMargin)) - l, static_cast<int>(std::ceil(bottom + ArtMargin)) - t};
}

// Finds labels at any depth, in document order, but does not look inside a <text>, whose tspans
// AddRuns reads.
void AddTexts(const Node& node, std::vector<const Node*>& texts)
{
    for (const Node& child : node.Children) {
        if (child.Name == "text") {
            texts.push_back(&child);
        } else if (!child.IsText()) {
            AddTexts(child, texts);
        }
    }
}

using Looks = std::vector<std::pair<std::string, std::string>>;

Block DiagramOf(const Node& group, const Looks& inherited)
{
    Block diagram{.Kind = BlockKind::Diagram};
    // The art is serialised apart from its ancestors, so the looks they gave it are set on its new
    // outer group.
    Node art{.Name = "g", .Attributes = inherited};
    for (const Node& child : group.Children) {
        if (child.Name == "desc") {
            diagram.Description = Simplified(child.AllText());
        } else {
            art.Children.push_back(child);
        }
    }
    std::vector<const Node*> texts;
    // The labels are read as words in addition; their <text> nodes stay in the art as well.
    AddTexts(group, texts);
    for (PlacedLine& line : LinesOf(texts)) {
        diagram.Labels.push_back(std::move(line.Pieces));
    }
    diagram.Area = AreaOf(group);
    diagram.Art = svg::Serialised(art);
    return diagram;
}

// Call Walk first, then Done once: Done moves the collected words out and leaves the collector
// spent.
class Collector {
public:
    void Walk(const Node& node, const Looks& inherited)
    {
        for (const Node& child : node.Children) {
            if (child.Name == "text") {
                // The first text with an inherited font family sets the one for all the words;
                // later ones do not change it.
                if (words_.Family.empty()) {
                    for (const auto& [key, value] : inherited) {
                        if (key == "font-family") {
                            words_.Family = value;
                        }
                    }
                }
                pending_.push_back(&child);
            } else if (IsDiagram(child)) {
                // The text before the diagram must become blocks first, to keep the document's
                // order and to stop a line from joining across it.
                Flush();
                words_.Blocks.push_back(DiagramOf(child, inherited));
            } else if (child.Name == "g") {
                Looks looks = inherited;
                for (const auto& attribute : child.Attributes) {
                    // A group's attribute replaces an inherited one of the same name, so each name
                    // occurs once. The list is a copy, which leaves the group's siblings as they
                    // were.
                    std::erase_if(looks, [&](const auto& look) { return look.first == attribute.first; });
                    looks.push_back(attribute);
                }
                Walk(child, looks);
            }
        }
    }

    Words Done(std::string title)
    {
        // Text after the last diagram has nothing behind it that would flush it.
        Flush();
        words_.Title = std::move(title);
        double margin = std::numeric_limits<double>::infinity();
        for (const auto& [block, x] : starts_) {
            margin = std::min(margin, x);
        }
        for (const auto& [block, x] : starts_) {
            // A paragraph indented from the common margin is a formula: with starts at 40, 40 and
            // 80 the third becomes one. Changing the kind earlier would disturb Flush, which lets
            // lines continue paragraphs only.
            if (words_.Blocks[block].Kind == BlockKind::Paragraph && x > margin) {
                words_.Blocks[block].Kind = BlockKind::Formula;
            }
        }
        return std::move(words_);
    }

private:
    void Flush()
    {
        for (PlacedLine& line : LinesOf(pending_)) {
            // Diagrams have no entry in starts_, so the index test holds only if the last block is
            // text: with the last start at block 2 and three blocks it does, with a diagram as the
            // fourth it does not. A bold line always opens a heading of its own, and nothing
            // continues one.
            const bool continues = !starts_.empty() && starts_.back().first + 1 == words_.Blocks.size() &&
                                   !line.Bold && words_.Blocks.back().Kind == BlockKind::Paragraph &&
                                   words_.Blocks.back().Size == line.Size && starts_.back().second == line.X &&
                                   line.Y - lastY_ <= ParagraphSpacing * line.Size;
            if (!continues) {
                // Recorded before the block is added, while the number of blocks is still the new
                // block's index.
                starts_.emplace_back(words_.Blocks.size(), line.X);
                words_.Blocks.push_back({.Kind = line.Bold ? BlockKind::Heading : BlockKind::Paragraph, .Size = line.Size});
            }
            words_.Blocks.back().Lines.push_back(std::move(line.Pieces));
            // Updated with every line, so the spacing is measured from the line before and not
            // from the paragraph's first.
            lastY_ = line.Y;
        }
        pending_.clear();
    }

    Words words_;
    std::vector<const Node*> pending_;
    std::vector<std::pair<std::size_t, double>> starts_;  // each text block and the x its lines start at
    double lastY_ = 0;
};

}  // namespace

Words Read(std::string_view svg)
{
    // Must outlive the collector's work, which keeps pointers to its nodes until Done flushes
    // them.
    const Node root = svg::Parsed(svg);
    std::string title;
    for (const Node& child : root.Children) {
        if (child.Name == "title") {
            title = Simplified(child.AllText());
        }
    }
    Collector collector;
    collector.Walk(root, {});
    return collector.Done(std::move(title));
}

}  // namespace lumidip::intro
