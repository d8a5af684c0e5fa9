// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "tests/scenarios/random_cases.h"

#include <array>
#include <cstdio>
#include <random>
#include <span>
#include <string>

#include "model/presets.h"
#include "ui/number_text.h"
#include "ui/utf8.h"

namespace lumidip::scenarios {
namespace {

// mt19937_64's sequence is fixed by the standard; the mapping to ranges is done here so
// that no library's distribution changes the cases.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    double Uniform(double low, double high) { return low + (high - low) * Unit(); }
    int Integer(int low, int high) { return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1)); }
    bool Chance(double probability) { return Unit() < probability; }

    template <typename T>
    const T& Pick(std::span<const T> values)
    {
        return values[static_cast<std::size_t>(Integer(0, static_cast<int>(values.size()) - 1))];
    }

private:
    double Unit() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

    std::mt19937_64 engine_;
};

struct Values {
    double U1;
    double U2;
    double Ratio;
    double Impact;
};

// Near the values where the curve or the arithmetic changes character: a normalisation
// of nearly or exactly zero, a planet as large as the star or larger, a chord on the
// limb or far outside it, the ends of the double range.
constexpr std::array ExtremeU1{2.99999, 2.9999999999, 2.999999999999999, 3.0000000001, -1e-300, 1e-320,
                               1e300, -1e300, 0.0, 1.0, -50.0, 1e15};
constexpr std::array ExtremeU2{0.0, 1e-300, -1e-320, 6e-16, 1e300, -1e308, 1.0, -6.0, 5e-324};
constexpr std::array ExtremeRatio{1e-8, 1e-200, 0.5, 1.0, 1.0000001, 2.0, 1234.0, 1e150, 1e200, 1.7e308, 0.0};
constexpr std::array ExtremeImpact{-1.0, 1.0, 0.9999999, 1.0000001, -2.0, 2.5, 1e10, 1e300, -1e-310, 0.0};

// Texts the parser rejects, or reads beyond the double range: "%s" stands for a number
// written with the wrong separator.
constexpr std::array<const char*, 18> BadTexts{
    "abc", "", "   ", "%s", "1,2,3", "1.2.3", "\t1", "1E5000", "1E400", "-1E400", "--1", "0x10", "1 2", "e5",
    "+", "<img src=x onerror=alert(1)>", "\xd9\xa1", "5%"};

// The pairs (u1, u2) whose normalisation 1 − u1/3 − u2/6 is exactly 0.
constexpr std::array<std::array<double, 2>, 5> ZeroNormalisation{{{3, 0}, {0, 6}, {1.5, 3}, {6, -6}, {-3, 12}}};

class Generator {
public:
    Generator(std::uint64_t seed, char32_t separator)
        : random_(seed), separator_(separator), separatorText_(Utf8(separator))
    {
    }

    void Case(int number, std::vector<Action>& actions)
    {
        actions.push_back({"check", {"CheckBox1", "0"}});
        actions.push_back({"check", {"CheckBox2", "0"}});
        const PlanetPreset& planet = random_.Pick(std::span<const PlanetPreset>(PlanetPresets));
        const int kind = random_.Integer(0, 19);
        const bool preset = kind < 5;
        if (preset && &planet == planet_) {
            // Only a planet that becomes checked loads its texts.
            const PlanetPreset& other = planet_ == &PlanetPresets[0] ? PlanetPresets[1] : PlanetPresets[0];
            actions.push_back({"planet", {std::string(other.RadioButton)}});
        }
        actions.push_back({"planet", {std::string(planet.RadioButton)}});
        planet_ = &planet;
        actions.push_back({"yzoom", {std::to_string(Zoom(20, 300))}});
        actions.push_back({"xzoom", {std::to_string(Zoom(20, 90))}});

        std::string label;
        if (preset) {
            label = "preset";
        } else if (kind < 10) {
            label = "realistic";
            Fields(Realistic(), actions);
        } else if (kind < 14) {
            label = "wide";
            Fields(Values{random_.Uniform(-10, 10), random_.Uniform(-10, 10), random_.Uniform(0, 3),
                          random_.Uniform(-3, 3)},
                   actions);
        } else if (kind < 17) {
            label = "extreme";
            Fields(Extreme(), actions);
        } else {
            label = "error";
            Failing(actions);
        }

        const int boxes = random_.Integer(0, 19);
        actions.push_back({"check", {"CheckBox1", boxes < 15 ? "1" : "0"}});
        actions.push_back({"check", {"CheckBox2", boxes < 10 || boxes >= 19 ? "1" : "0"}});
        actions.push_back({"compute", {}});
        actions.push_back({"show", {"r" + std::to_string(number) + "-" + label}});
    }

private:
    int Zoom(int first, int last)
    {
        if (random_.Chance(0.1)) {
            return random_.Chance(0.5) ? first : last;
        }
        return random_.Integer(first, last);
    }

    Values Realistic()
    {
        return {random_.Uniform(0, 1), random_.Uniform(-0.3, 0.7), random_.Uniform(0.003, 0.25),
                random_.Uniform(0, 1.3)};
    }

    // Half the fields extreme, the others realistic.
    Values Extreme()
    {
        Values values = Realistic();
        if (random_.Chance(0.5)) {
            values.U1 = random_.Pick(std::span<const double>(ExtremeU1));
        }
        if (random_.Chance(0.5)) {
            values.U2 = random_.Pick(std::span<const double>(ExtremeU2));
        }
        if (random_.Chance(0.5)) {
            values.Ratio = random_.Pick(std::span<const double>(ExtremeRatio));
        }
        if (random_.Chance(0.5)) {
            values.Impact = random_.Pick(std::span<const double>(ExtremeImpact));
        }
        return values;
    }

    void Failing(std::vector<Action>& actions)
    {
        Values values = Realistic();
        switch (random_.Integer(0, 3)) {
        case 0: {
            // A text that fails to parse in one of the four fields.
            Fields(values, actions);
            std::string text = random_.Pick(std::span<const char* const>(BadTexts));
            if (text == "%s") {
                text = separator_ == U'.' ? "0,5" : "0.5";
            }
            const std::array<const char*, 4> edits{"Edit3", "Edit4", "Edit5", "Edit6"};
            actions.push_back({"field", {edits[static_cast<std::size_t>(random_.Integer(0, 3))], text}});
            return;
        }
        case 1: {
            const auto& pair = random_.Pick(std::span<const std::array<double, 2>>(ZeroNormalisation));
            values.U1 = pair[0];
            values.U2 = pair[1];
            break;
        }
        case 2:
            // A normalisation of a few units in the last place: y far beyond 2^63.
            values.U1 = 2.9999999999999996;
            values.U2 = 0;
            values.Ratio = random_.Uniform(0.5, 1);
            break;
        default:
            // The chord position (b + 1) × 400 beyond the double range.
            values.Impact = random_.Chance(0.5) ? 1e306 : -1e306;
            break;
        }
        Fields(values, actions);
    }

    void Fields(const Values& values, std::vector<Action>& actions)
    {
        actions.push_back({"field", {"Edit3", Text(values.U1)}});
        actions.push_back({"field", {"Edit4", Text(values.U2)}});
        actions.push_back({"field", {"Edit5", Text(values.Ratio)}});
        actions.push_back({"field", {"Edit6", Text(values.Impact)}});
    }

    // Mostly the field format itself, else a shorter or longer C-style spelling that
    // the parser reads too ("1.5e-05" with the separator in place of the point).
    std::string Text(double v)
    {
        if (random_.Chance(0.6)) {
            return FormatGeneral(v, separator_);
        }
        std::array<char, 64> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "%.*g", random_.Integer(1, 17), v);
        std::string text = buffer.data();
        if (const std::size_t point = text.find('.'); point != std::string::npos) {
            text.replace(point, 1, separatorText_);
        }
        return text;
    }

    Random random_;
    char32_t separator_;
    std::string separatorText_;
    const PlanetPreset* planet_ = &DefaultPreset;
};

}  // namespace

std::vector<Action> RandomCases(std::uint64_t seed, int count, char32_t separator)
{
    Generator generator(seed, separator);
    std::vector<Action> actions;
    for (int number = 1; number <= count; ++number) {
        generator.Case(number, actions);
    }
    return actions;
}

}  // namespace lumidip::scenarios
