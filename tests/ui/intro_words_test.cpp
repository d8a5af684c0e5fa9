// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/intro_words.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>


namespace lumidip::intro {
namespace {

// A picture of the project's form round the given elements.
Words ReadPicture(const std::string& elements)
{
    // The group sets one family but no size, so each text in a case names its own font-size. The
    // title is the same for every case, and Shown leaves it out.
    return Read("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                "xml:space=\"preserve\"><title>T</title><g font-family=\"Liberation Sans\">" +
                elements + "</g></svg>");
}

// The script marks make a piece's place part of the string: δ, then P as Sub, then " = 1" comes
// out as "δ_{P} = 1". A piece's size, slant and family don't show here, so a test about those must
// compare the pieces themselves.
std::string LineShown(const Line& line)
{
    std::string shown;
    for (const Piece& piece : line) {
        shown += piece.Position == Script::Sub ? "_{" + piece.Text + "}"
                 : piece.Position == Script::Sup ? "^{" + piece.Text + "}"
                                                 : piece.Text;
    }
    return shown;
}

// No lines give an empty string, which is why a diagram without labels is expected to end in " | "
// with nothing behind it.
std::string LinesShown(const std::vector<Line>& lines)
{
    std::string shown;
    for (const Line& line : lines) {
        // The separator goes before every line but the first, judged by whether anything has been
        // written yet.
        shown += (shown.empty() ? "" : " | ") + LineShown(line);
    }
    return shown;
}

// One block a line: its kind and size, then its lines parted by " | ", a sub- or
// superscript in _{…} or ^{…}; a diagram's description before its labels.
std::string Shown(const Words& words)
{
    std::string shown;
    for (const Block& block : words.Blocks) {
        switch (block.Kind) {
        case BlockKind::Heading:
            shown += "heading ";
            break;
        case BlockKind::Paragraph:
            shown += "paragraph ";
            break;
        case BlockKind::Formula:
            shown += "formula ";
            break;
        case BlockKind::Diagram:
            // A diagram writes its own line end, and the continue goes on to the next block, past
            // the shared line below that writes size and lines.
            shown += "diagram: " + block.Description + " | " + LinesShown(block.Labels) + "\n";
            continue;
        }
        // The cast drops the fraction, since to_string of a double would write "16.000000". A size
        // of 11.2 would show as 11, so an expected text can't tell the two apart.
        shown += std::to_string(static_cast<int>(block.Size)) + ": " + LinesShown(block.Lines) + "\n";
    }
    return shown;
}

// Elements is only the inside of the picture, which ReadPicture wraps. The member Shown is the
// text expected from the function of the same name.
struct Case {
    const char* Name;
    const char* Elements;
    const char* Shown;
};

TEST(IntroWords, LinesAndParagraphs)
{
    // In SVG y grows downwards, so a smaller piece at 149.5 after a baseline of 146 is a subscript
    // and one at 140.2 a superscript. The piece after a script is measured from the line's
    // baseline, not the script's: back at 146 it goes on with the line, at 147 it starts another.
    // Cases without an x can't test the margin, so only those that give it tell a formula from a
    // paragraph. The turned label needs the svg delimiter because its rotate(-90) is followed by a
    // quote, which would end a plain raw string.
    const Case cases[] = {
        {"a subscript and the piece after it stay on the line",
         R"(<text y="146" font-size="16">δ</text><text y="149.5" font-size="11.2">P</text>)"
         R"(<text y="146" font-size="16"> = 1</text>)",
         "paragraph 16: δ_{P} = 1\n"},
        {"a raised digit is a superscript",
         R"(<text y="146" font-size="16">r</text><text y="140.2" font-size="11.2">2</text>)", "paragraph 16: r^{2}\n"},
        // 8 px off the baseline is a script still; further is a line of its own.
        {"a script as far off as a script may lie",
         R"(<text y="100" font-size="16">a</text><text y="108" font-size="11">b</text>)", "paragraph 16: a_{b}\n"},
        {"a smaller piece further off starts a line",
         R"(<text y="100" font-size="16">a</text><text y="108.5" font-size="11">b</text>)",
         "paragraph 16: a\nparagraph 11: b\n"},
        {"a piece as large as the line is no script",
         R"(<text y="100" font-size="16">a</text><text y="104" font-size="16">b</text>)", "paragraph 16: a | b\n"},
        {"after a script, a piece off the line's baseline starts a line",
         R"(<text y="146" font-size="16">r</text><text y="140.2" font-size="11.2">2</text>)"
         R"(<text y="147" font-size="16">x</text>)",
         "paragraph 16: r^{2} | x\n"},
        {"two labels on one baseline are two lines",
         R"(<text y="278" font-size="12">ohne</text><text y="278" font-size="12">mit</text>)",
         "paragraph 12: ohne | mit\n"},
        // 21 px apart at 14 px is within 1.6 times the size; 22.5 px is not.
        {"the next baseline is the next line of the paragraph",
         R"(<text x="34" y="92" font-size="14">eins</text><text x="34" y="113" font-size="14">zwei</text>)",
         "paragraph 14: eins | zwei\n"},
        {"more spacing starts a paragraph",
         R"(<text x="34" y="92" font-size="14">eins</text><text x="34" y="114.5" font-size="14">zwei</text>)",
         "paragraph 14: eins\nparagraph 14: zwei\n"},
        {"another size starts a paragraph",
         R"(<text x="34" y="92" font-size="14">eins</text><text x="34" y="108" font-size="13">zwei</text>)",
         "paragraph 14: eins\nparagraph 13: zwei\n"},
        {"a paragraph further in than the margin is a formula",
         R"(<text x="34" y="92" font-size="14">eins</text><text x="200" y="121" font-size="16">E = m</text>)"
         R"(<text x="34" y="150" font-size="14">zwei</text>)",
         "paragraph 14: eins\nformula 16: E = m\nparagraph 14: zwei\n"},
        {"a bold line is the heading, apart from the line under it",
         R"(<text x="34" y="41" font-size="21" font-weight="bold">Titel</text><text x="34" y="62" font-size="21">a</text>)",
         "heading 21: Titel\nparagraph 21: a\n"},
        {"a turned label is a line of its own",
         R"svg(<text y="150" font-size="14">Zeit</text><text y="150" font-size="13" transform="rotate(-90)">H</text>)svg",
         "paragraph 14: Zeit\nparagraph 13: H\n"},
        {"blanks collapse across spans and leave the line's ends",
         "<text y=\"10\" font-size=\"14\">  a <tspan font-style=\"italic\">b </tspan>  c\n</text>",
         "paragraph 14: a b c\n"},
        {"a piece of blanks alone is no line", R"(<text y="10" font-size="14">a</text><text y="40" font-size="14"> </text>)",
         "paragraph 14: a\n"},
        {"entities are their characters", R"(<text y="10" font-size="14">a &lt; b &amp; &#x3b4;&#946;</text>)",
         "paragraph 14: a < b & δβ\n"},
        // The smaller piece would be a script of "a" by its place: the description between
        // them is a line of its own, and so the piece starts one.
        {"a description is a line of its own where it stands",
         R"(<text y="100" font-size="16">a</text><g><desc>Skizze   einer Kurve.</desc></g>)"
         R"(<text y="104" font-size="11">b</text>)",
         "paragraph 16: a\ndiagram: Skizze einer Kurve. | \nparagraph 11: b\n"},
        {"a diagram parts a paragraph and keeps its labels apart",
         R"(<text x="34" y="92" font-size="14">eins</text>)"
         R"(<g><desc>Bild</desc><text x="40" y="100" font-size="12">Zeit</text>)"
         R"(<text x="40" y="100" font-size="12">Ort</text></g><text x="34" y="113" font-size="14">zwei</text>)",
         "paragraph 14: eins\ndiagram: Bild | Zeit | Ort\nparagraph 14: zwei\n"},
    };
    for (const Case& c : cases) {
        // EXPECT lets the remaining cases run after a failure, and the name tells which one
        // failed.
        EXPECT_EQ(Shown(ReadPicture(c.Elements)), c.Shown) << c.Name;
    }
}

// A line is cut into pieces where the look changes, even inside one text element.
TEST(IntroWords, TitleFamilyAndLooks)
{
    const Words words = ReadPicture(
        R"(<text y="10" font-size="14" font-style="italic">I<tspan font-style="normal">(</tspan>)"
        R"(<tspan font-family="DejaVu Sans">⟩</tspan></text>)");
    EXPECT_EQ(words.Title, "T");
    EXPECT_EQ(words.Family, "Liberation Sans");
    // ASSERT, because the index into Blocks below is valid only if there is a block.
    ASSERT_EQ(words.Blocks.size(), 1u);
    // The italic of the text element reaches the last span, which changes only the family, while
    // "(" sets it back to normal. A family of nullopt means the piece names none of its own and
    // goes with the picture's.
    const Line expected{{"I", 14, Script::None, true, std::nullopt},
                        {"(", 14, Script::None, false, std::nullopt},
                        {"⟩", 14, Script::None, true, "DejaVu Sans"}};
    EXPECT_EQ(words.Blocks[0].Lines, std::vector<Line>{expected});
}

// The box holds every point of the line art, 2 px beyond for the strokes, in whole px;
// the art keeps the looks of the groups round it and leaves out the description.
TEST(IntroWords, DiagramsBoxAndArt)
{
    // Read is called without ReadPicture's wrapper, so that fill is the only look round the art.
    const Words words = Read(
        R"(<svg><g fill="#000"><g><desc>Bild</desc><line x1="10.5" y1="20" x2="30" y2="40.2"/>)"
        R"(<circle cx="50" cy="30" r="5"/><path d="M5,25 L7,-3 Z"/><text x="12" y="30">a &amp; b</text></g></g></svg>)");
    ASSERT_EQ(words.Blocks.size(), 1u);
    const Block& diagram = words.Blocks[0];
    EXPECT_EQ(diagram.Kind, BlockKind::Diagram);
    // Left is the path's 5 less 2, so 3, and right the circle's 50 + 5 plus 2, so 57: 54 wide. Top
    // is the path's -3 less 2, so -5. The line's 40.2 plus 2 is 42.2, taken up to 43: 48 high.
    EXPECT_EQ(diagram.Area, (Box{3, -5, 55 + 2 - 3, 43 - -5}));
    // The inner group has no looks and so leaves no tag of its own, and the label keeps its &amp;
    // escaped, as the art is still markup.
    EXPECT_EQ(diagram.Art, R"(<g fill="#000"><line x1="10.5" y1="20" x2="30" y2="40.2"/><circle cx="50" cy="30" r="5"/>)"
                           R"(<path d="M5,25 L7,-3 Z"/><text x="12" y="30">a &amp; b</text></g>)");
}

TEST(IntroWords, MarkupThatIsNotWellFormedIsAnError)
{
    // Among these are a closing tag that doesn't match, an entity XML doesn't define by itself, a
    // character reference with a wrong digit or none, an attribute without quotes, a second root
    // and an element left open.
    for (const char* markup : {"<svg><text>a</svg>", "<svg>a &nbsp; b</svg>", "<svg>&#x3g;</svg>", "<svg>&#;</svg>",
                               "<svg x=1></svg>", "", "<svg></svg><g/>", "<svg><text>a</text>"}) {
        EXPECT_THROW(Read(markup), std::invalid_argument) << markup;
    }
}

// The whole text is compared, so the order of the keys, the line break between blocks and the one
// at the end all count.
TEST(IntroWords, Json)
{
    Words words{"T „x“", "Sans", {}};
    // The pieces differ in every field, so that both a null and a named family, and a whole and a
    // broken size, get written.
    words.Blocks.push_back({.Kind = BlockKind::Formula, .Size = 16,
                            .Lines = {{{"δ", 16, Script::None, true, std::nullopt}, {"P", 11.2, Script::Sub, false, "D"}}}});
    // The label gives only text and size; its script, slant and family come from the defaults and
    // are written as "none", false and null. Four different numbers in the box would show up two
    // sides swapped.
    words.Blocks.push_back({.Kind = BlockKind::Diagram, .Description = "Bild", .Labels = {{{"a", 12}}},
                            .Area = {1, 2, 3, 4}, .Art = "<g/>"});
    EXPECT_EQ(Json(words),
              "{\"title\":\"T „x“\",\"family\":\"Sans\",\"blocks\":[\n"
              R"({"kind":"formula","size":16,"lines":[[{"text":"δ","size":16,"script":"none","italic":true,"family":null},)"
              R"({"text":"P","size":11.2,"script":"sub","italic":false,"family":"D"}]]},)"
              "\n"
              R"({"kind":"diagram","description":"Bild","labels":[[{"text":"a","size":12,"script":"none","italic":false,)"
              R"("family":null}]],"box":{"left":1,"top":2,"width":3,"height":4},"art":"<g/>"})"
              "\n]}\n");
}

}  // namespace
}  // namespace lumidip::intro
