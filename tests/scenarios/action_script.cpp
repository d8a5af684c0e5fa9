// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "tests/scenarios/action_script.h"

#include <stdexcept>

namespace lumidip::scenarios {
namespace {

// What encodeURIComponent leaves as it is.
bool Unreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
}

// Gives -1 for a character that is no hex digit, which PercentDecode turns into an exception.
int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

std::string PercentEncode(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (Unreserved(c)) {
            encoded += c;
        } else {
            // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would index before
            // Hex; as unsigned it gives 12 and 3, so %C3.
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 0xF];
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // Both digits must lie inside the text, so a trailing %4 throws. For %2C, 2 * 16 + 12 = 44
        // is the comma.
        const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
            throw std::invalid_argument("malformed escape in " + std::string(text));
        }
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

// Splits before decoding, so %20 puts a space into an argument without ending the word.
Action ParseAction(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    // With <= an empty line still yields one word, which front() needs, and a trailing space
    // yields a last empty argument.
    while (start <= line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(PercentDecode(line.substr(start, end - start)));
        start = end + 1;
    }
    if (words.front().empty()) {
        throw std::invalid_argument("empty action");
    }
    Action action{words.front(), {}};
    action.Arguments.assign(words.begin() + 1, words.end());
    return action;
}

// The verb is written as it is, so it must hold no space or % to survive ParseAction; an empty
// argument leaves just its space, which reads back as empty.
std::string FormatAction(const Action& action)
{
    std::string line = action.Verb;
    for (const std::string& argument : action.Arguments) {
        line += ' ';
        line += PercentEncode(argument);
    }
    return line;
}

}  // namespace lumidip::scenarios
