// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/svg_tree.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ui/utf8.h"

namespace lumidip::svg {
namespace {

// Only the build reads pictures: a developer, not a user, reads these, so they are not
// the window's German messages.
[[noreturn]] void Malformed(std::string_view what)
{
    throw std::invalid_argument("the picture is not well-formed XML: " + std::string(what));
}

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' || c == '-' ||
           c == '_' || c == '.';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Turns the five named entities and the decimal and hexadecimal character references into UTF-8,
// in a single pass: the decoded text is not read again, so "&amp;lt;" gives "&lt;" and not "<".
// Any other name throws.
std::string Decoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            decoded += text[i];
            continue;
        }
        const std::size_t end = text.find(';', i);
        if (end == std::string_view::npos) {
            Malformed("& without ;");
        }
        const std::string_view name = text.substr(i + 1, end - i - 1);
        if (name == "amp") {
            decoded += '&';
        } else if (name == "lt") {
            decoded += '<';
        } else if (name == "gt") {
            decoded += '>';
        } else if (name == "quot") {
            decoded += '"';
        } else if (name == "apos") {
            decoded += '\'';
        } else if (name.size() > 1 && name[0] == '#') {
            // Only a small x marks hexadecimal: "&#x41;" leaves the digits 41, hence 4 * 16 + 1 =
            // 65, the letter A. In "&#X41;" the X fails as a digit.
            const bool hex = name[1] == 'x';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            char32_t code = 0;
            for (const char c : digits) {
                const int digit = c >= '0' && c <= '9'             ? c - '0'
                                  : hex && c >= 'a' && c <= 'f'     ? c - 'a' + 10
                                  : hex && c >= 'A' && c <= 'F'     ? c - 'A' + 10
                                                                    : -1;
                // The range is tested before each multiplication, so code is at most 0x10FFFF when
                // it is multiplied by 16 and cannot overflow. The last digit may still carry it
                // beyond the range; Utf8 then writes U+FFFD.
                if (digit < 0 || code > 0x10FFFF) {
                    Malformed("&" + std::string(name) + ";");
                }
                code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
            }
            // "&#x;" gets past the loop without a digit and would otherwise become the character
            // 0.
            if (digits.empty()) {
                Malformed("&" + std::string(name) + ";");
            }
            decoded += Utf8(code);
        } else {
            Malformed("&" + std::string(name) + ";");
        }
        // Leaves i on the semicolon, which the loop's own increment then steps over.
        i = end;
    }
    return decoded;
}

// Reads the markup once from front to back, with at_ as the one cursor that all methods move.
// ReadChildren and Element call each other, so the call depth follows the nesting of the elements.
// The reader holds only a view: the markup must outlive it.
class Reader {
public:
    explicit Reader(std::string_view markup) : markup_(markup) {}

    Node Document()
    {
        // A nameless holder for whatever stands at the top level, so that the root element is read
        // by the same ReadChildren as any other.
        Node root;
        ReadChildren(root);
        if (at_ != markup_.size()) {
            Malformed("</" + std::string(Name()) + "> without its start");
        }
        const Node* element = nullptr;
        for (const Node& child : root.Children) {
            // Text beside the root element, such as the line break after an XML declaration, is
            // passed over.
            if (!child.IsText()) {
                if (element != nullptr) {
                    Malformed("more than one root element");
                }
                element = &child;
            }
        }
        if (element == nullptr) {
            Malformed("no element");
        }
        // Returns a copy, since element points into root, which ends with this call.
        return *element;
    }

private:
    // at_ never passes the end of the markup, which substr would answer with an exception; at the
    // end itself the rest is empty and no text matches.
    bool StartsWith(std::string_view text) const { return markup_.substr(at_).starts_with(text); }

    void Skip(std::string_view end)
    {
        const std::size_t found = markup_.find(end, at_);
        if (found == std::string_view::npos) {
            Malformed("no " + std::string(end));
        }
        at_ = found + end.size();
    }

    void SkipBlanks()
    {
        while (at_ < markup_.size() && IsBlank(markup_[at_])) {
            ++at_;
        }
    }

    // Gives a view into the markup, which stays valid as the cursor moves on. An empty name is
    // refused, also because an empty Name is what marks a Node as text.
    std::string_view Name()
    {
        const std::size_t start = at_;
        while (at_ < markup_.size() && IsNameCharacter(markup_[at_])) {
            ++at_;
        }
        if (at_ == start) {
            Malformed("a name is missing");
        }
        return markup_.substr(start, at_ - start);
    }

    void Expect(char c)
    {
        if (at_ >= markup_.size() || markup_[at_] != c) {
            Malformed(std::string("“") + c + "” is missing");
        }
        ++at_;
    }

    // Up to the end tag of the parent, which is left for the parent to read.
    void ReadChildren(Node& parent)
    {
        // The bare "<" is tested last, because comments, processing instructions and the DOCTYPE
        // begin with it too. Those three are skipped and leave no node.
        while (at_ < markup_.size() && !StartsWith("</")) {
            if (StartsWith("<!--")) {
                Skip("-->");
            } else if (StartsWith("<?")) {
                Skip("?>");
            } else if (StartsWith("<!DOCTYPE")) {
                Skip(">");
            } else if (StartsWith("<")) {
                parent.Children.push_back(Element());
            } else {
                // Without another "<" find gives npos, which min turns into the end of the markup.
                // The run is cut before it is decoded, so an "&lt;" within it does not end it.
                const std::size_t end = std::min(markup_.find('<', at_), markup_.size());
                parent.Children.push_back({.Text = Decoded(markup_.substr(at_, end - at_))});
                at_ = end;
            }
        }
    }

    Node Element()
    {
        Expect('<');
        Node element{.Name = std::string(Name())};
        // Each round ends the start tag or reads one attribute. "/>" returns at once, without
        // children; ">" goes on to the content.
        for (;;) {
            SkipBlanks();
            if (StartsWith("/>")) {
                at_ += 2;
                return element;
            }
            if (StartsWith(">")) {
                ++at_;
                break;
            }
            std::string key(Name());
            SkipBlanks();
            Expect('=');
            SkipBlanks();
            // At the end of the markup the 0 stands in for a character and fails the test for a
            // quote.
            const char quote = at_ < markup_.size() ? markup_[at_] : '\0';
            if (quote != '"' && quote != '\'') {
                Malformed(key + " without quotes");
            }
            ++at_;
            // Only the kind of quote that opened the value closes it, so the other kind may stand
            // inside, as in x="it's".
            const std::size_t end = markup_.find(quote, at_);
            if (end == std::string_view::npos) {
                Malformed(key + " does not end");
            }
            element.Attributes.emplace_back(std::move(key), Decoded(markup_.substr(at_, end - at_)));
            at_ = end + 1;
        }
        ReadChildren(element);
        // ReadChildren stops at "</" or at the end of the markup; the latter means that this
        // element was never closed.
        if (!StartsWith("</")) {
            Malformed("<" + element.Name + "> does not end");
        }
        at_ += 2;
        // The names must match, so "<g><text></g>" fails at the inner element.
        if (Name() != element.Name) {
            Malformed("<" + element.Name + "> ends with another name");
        }
        SkipBlanks();
        Expect('>');
        return element;
    }

    std::string_view markup_;
    std::size_t at_ = 0;
};

// Double quotes need escaping only in attributes, which Serialised puts between double quotes; in
// character data they stay as they are.
std::string Escaped(std::string_view text, bool inAttribute)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += inAttribute ? "&quot;" : "\"";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

// The first match wins where a name occurs twice. The pointer leads into this node and holds only
// as long as its attributes stay unchanged.
const std::string* Node::Attribute(std::string_view name) const
{
    for (const auto& [key, value] : Attributes) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

// Goes depth first, so the pieces come in document order: "<t>a<b>c</b>d</t>" gives "acd".
std::string Node::AllText() const
{
    std::string text = Text;
    for (const Node& child : Children) {
        text += child.AllText();
    }
    return text;
}

Node Parsed(std::string_view markup)
{
    return Reader(markup).Document();
}

// Works from the tree alone: comments and the DOCTYPE do not come back, and an element without
// children is written short, "<g></g>" as "<g/>".
std::string Serialised(const Node& node)
{
    if (node.IsText()) {
        return Escaped(node.Text, false);
    }
    std::string markup = "<" + node.Name;
    for (const auto& [key, value] : node.Attributes) {
        markup += " " + key + "=\"" + Escaped(value, true) + "\"";
    }
    if (node.Children.empty()) {
        return markup + "/>";
    }
    markup += ">";
    for (const Node& child : node.Children) {
        markup += Serialised(child);
    }
    return markup + "</" + node.Name + ">";
}

}  // namespace lumidip::svg
