// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// What the core's window shows after a user's actions, driven natively, for the browser
// tests to compare with the web edition; and the layout table they check the page with.
//
//   desktop_reference play <separator>
//       reads actions (tests/web/reference/action_script.h) from standard input and,
//       for each "show", writes one JSON line: the label, the field texts Edit1 … Edit6,
//       the checked planet and boxes, the zoom positions, the plot's description for
//       screen readers ("description"), whether the plot area is empty, its pixels
//       that are not white ("pixels": base64 of x, y as 16-bit little endian and red,
//       green, blue bytes, row by row) and the messages of the error boxes shown since
//       the last "show".
//   desktop_reference random <separator> <seed> <count>
//       writes `count` seeded random cases as actions.
//   desktop_reference layout
//       writes the layout table as JSON (ui/layout_json.h), as the page's build reads it.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "tests/web/reference/action_script.h"
#include "tests/web/reference/random_cases.h"
#include "tests/web/reference/window_player.h"
#include "ui/json.h"
#include "ui/layout_json.h"

namespace {

using namespace lumidip;
using namespace lumidip::web;

std::string Base64(const std::string& bytes)
{
    static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            encoded += k <= n ? Digits[(group >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    return encoded;
}

std::string NonWhitePixels(PlotSurface& surface)
{
    std::string bytes;
    if (surface.Empty()) {
        return bytes;
    }
    for (int y = 0; y < PlotSurface::Height; ++y) {
        for (int x = 0; x < PlotSurface::Width; ++x) {
            const Rgb pixel = surface.Pixel(x, y);
            if (pixel != White) {
                bytes += {static_cast<char>(x & 0xFF), static_cast<char>(x >> 8), static_cast<char>(y & 0xFF),
                          static_cast<char>(y >> 8), static_cast<char>(pixel.Red), static_cast<char>(pixel.Green),
                          static_cast<char>(pixel.Blue)};
            }
        }
    }
    return bytes;
}

void Show(WindowPlayer& player, const std::string& label)
{
    Window& window = player.Form();
    std::cout << "{\"label\":" << JsonQuoted(label);
    for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) {
        std::cout << ",\"" << edit << "\":" << JsonQuoted(window.Text(edit));
    }
    std::cout << ",\"planet\":" << JsonQuoted(player.Planet())
              << ",\"CheckBox1\":" << (window.Checked("CheckBox1") ? "true" : "false")
              << ",\"CheckBox2\":" << (window.Checked("CheckBox2") ? "true" : "false")
              << ",\"ScrollBar1\":" << window.Position("ScrollBar1")
              << ",\"ScrollBar2\":" << window.Position("ScrollBar2")
              << ",\"description\":" << JsonQuoted(window.PlotDescription())
              << ",\"empty\":" << (window.Surface().Empty() ? "true" : "false") << ",\"pixels\":\""
              << Base64(NonWhitePixels(window.Surface())) << "\",\"messages\":[";
    const char* comma = "";
    for (const std::string& message : player.Messages()) {
        std::cout << comma << JsonQuoted(message);
        comma = ",";
    }
    std::cout << "]}\n";
    player.ForgetMessages();
}

// The first character of a UTF-8 argument.
char32_t Separator(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.at(0));
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) {
        c = c << 6 | (static_cast<unsigned char>(text.at(static_cast<std::size_t>(i))) & 0x3F);
    }
    return c;
}

int Play(char32_t separator)
{
    WindowPlayer player(separator);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) {
            continue;
        }
        const Action action = ParseAction(line);
        player.Play(action);
        if (action.Verb == "show") {
            Show(player, action.Arguments.empty() ? std::string() : action.Arguments.front());
        }
    }
    return 0;
}

int Random(char32_t separator, std::uint64_t seed, int count)
{
    for (const Action& action : RandomCases(seed, count, separator)) {
        std::cout << FormatAction(action) << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "play" && argc == 3) {
            return Play(Separator(argv[2]));
        }
        if (mode == "random" && argc == 5) {
            return Random(Separator(argv[2]), std::stoull(argv[3]), std::stoi(argv[4]));
        }
        if (mode == "layout" && argc == 2) {
            std::cout << layout::LayoutJson();
            return 0;
        }
    } catch (const std::exception& error) {
        std::cerr << "desktop_reference: " << error.what() << '\n';
        return 1;
    }
    std::cerr << "usage: desktop_reference play <separator> < actions\n"
                 "       desktop_reference random <separator> <seed> <count>\n"
                 "       desktop_reference layout\n";
    return 2;
}
