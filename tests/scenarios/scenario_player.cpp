// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// What the core's window shows after a user's actions, for the faces' tests to compare
// with their widgets and page; and the layout table they check them with.
//
//   scenario_player scenarios <separator>
//       writes the scenario set (scenarios.h), one JSON line a scenario: {"name",
//       "steps": [[verb, argument, …], …], "shows": [...]}, where "shows" holds what the
//       window shows at start-up and after each step (shown.h), labelled by the step's
//       action line.
//   scenario_player play <separator>
//       reads actions (action_script.h) from standard input, after "zur Simulation",
//       and writes what the window shows at each "show", labelled by its argument.
//   scenario_player random <separator> <seed> <count>
//       writes `count` seeded random cases as actions.
//   scenario_player sound <separator>
//       reads actions as "play" does and writes the samples of the last sound the window
//       played (Window::Sound()), 16-bit little-endian mono at 48 kHz, for the faces' tests
//       to compare with what their sound output played.
//   scenario_player picture <separator> <width> <height>
//       reads actions as "play" does and writes the curves the window drew last
//       (Window::Curves()) as the core draws them at width x height (ScaledPlot), in the
//       form of "pixels" (shown.h): what a face shows at that many device pixels.
//   scenario_player sound-rate
//       writes the rate of those samples per second.
//   scenario_player layout
//       writes the layout table as JSON (ui/layout_json.h), as the page's build reads it.
//   scenario_player caption <control>
//       writes the control's caption in the layout table, for the shell tests' reports.

#include <cstdint>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "render/curve_sound.h"
#include "tests/scenarios/action_script.h"
#include "tests/scenarios/random_cases.h"
#include "tests/scenarios/scenarios.h"
#include "tests/scenarios/shown.h"
#include "tests/scenarios/window_player.h"
#include "ui/arrangement.h"
#include "ui/arrangement_json.h"
#include "ui/json.h"
#include "ui/layout.h"
#include "ui/layout_json.h"

namespace {

using namespace lumidip;
using namespace lumidip::scenarios;

std::string Now(WindowPlayer& player, std::string label)
{
    return ShownJson(ShownNow(player, std::move(label)), player.Form().Surface());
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

int WriteScenarios(char32_t separator)
{
    for (const Scenario& scenario : Scenarios(separator)) {
        WindowPlayer player(separator);
        std::string steps;
        std::string shows = Now(player, "start-up");
        for (const Action& action : scenario.Steps) {
            std::string step = "[" + JsonQuoted(action.Verb);
            for (const std::string& argument : action.Arguments) {
                step += "," + JsonQuoted(argument);
            }
            steps += (steps.empty() ? "" : ",") + step + "]";
            player.Play(action);
            shows += "," + Now(player, FormatAction(action));
        }
        std::cout << "{\"name\":" << JsonQuoted(scenario.Name) << ",\"steps\":[" << steps << "],\"shows\":[" << shows
                  << "]}\n";
    }
    return 0;
}

int Play(char32_t separator)
{
    WindowPlayer player(separator);
    player.Play({"start", {}});
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) {
            continue;
        }
        const Action action = ParseAction(line);
        player.Play(action);
        if (action.Verb == "show") {
            std::cout << Now(player, action.Arguments.empty() ? std::string() : action.Arguments.front()) << '\n';
        }
    }
    return 0;
}

void PlayInput(WindowPlayer& player)
{
    player.Play({"start", {}});
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty()) {
            player.Play(ParseAction(line));
        }
    }
}

int Sound(char32_t separator)
{
    WindowPlayer player(separator);
    PlayInput(player);
    for (const std::int16_t sample : player.Form().Sound()) {
        const auto bits = static_cast<std::uint16_t>(sample);
        std::cout.put(static_cast<char>(bits & 0xFF)).put(static_cast<char>(bits >> 8));
    }
    return 0;
}

int Picture(char32_t separator, std::int32_t width, std::int32_t height)
{
    WindowPlayer player(separator);
    PlayInput(player);
    ScaledPlot picture;
    picture.Draw(width, height, player.Form().Curves());
    std::cout << PicturePixels(picture, PixelOrder::Rgb32) << '\n';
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
        if (mode == "scenarios" && argc == 3) {
            return WriteScenarios(Separator(argv[2]));
        }
        if (mode == "play" && argc == 3) {
            return Play(Separator(argv[2]));
        }
        if (mode == "sound" && argc == 3) {
            return Sound(Separator(argv[2]));
        }
        if (mode == "picture" && argc == 5) {
            return Picture(Separator(argv[2]), std::stoi(argv[3]), std::stoi(argv[4]));
        }
        if (mode == "sound-rate" && argc == 2) {
            std::cout << lumidip::SoundRate << '\n';
            return 0;
        }
        if (mode == "random" && argc == 5) {
            return Random(Separator(argv[2]), std::stoull(argv[3]), std::stoi(argv[4]));
        }
        if (mode == "arrangement" && argc == 4) {
            std::cout << layout::ArrangementJson(layout::ArrangementFor(std::stod(argv[2]), std::stod(argv[3]))) << '\n';
            return 0;
        }
        if (mode == "caption" && argc == 3) {
            std::cout << layout::ControlNamed(argv[2]).Caption << '\n';
            return 0;
        }
        if (mode == "layout" && argc == 2) {
            std::cout << layout::LayoutJson();
            return 0;
        }
    } catch (const std::exception& error) {
        std::cerr << "scenario_player: " << error.what() << '\n';
        return 1;
    }
    std::cerr << "usage: scenario_player scenarios <separator>\n"
                 "       scenario_player play <separator> < actions\n"
                 "       scenario_player sound <separator> < actions\n"
                 "       scenario_player picture <separator> <width> <height> < actions\n"
                 "       scenario_player sound-rate\n"
                 "       scenario_player random <separator> <seed> <count>\n"
                 "       scenario_player layout\n"
                 "       scenario_player caption <control>\n"
                 "       scenario_player arrangement <width> <height>\n";
    return 2;
}
