// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "tests/web/reference/desktop_state.h"

#include "ui/preset_texts.h"

#include <algorithm>
#include <stdexcept>

#include "model/error.h"

namespace lumidip::web {
namespace {

// The bars' ranges. Positions outside them are clamped by Play, not refused, so "yzoom 350" means
// 300 and "xzoom 5" means 20.
constexpr int YZoomMinimum = 20;
constexpr int YZoomMaximum = 300;
constexpr int XZoomMinimum = 20;
constexpr int XZoomMaximum = 90;

// The index counts from 0 but the message from 1: a "field" action with one argument fails at
// index 1 with "field needs 2 argument(s)". The reference returned is valid only as long as the
// action.
const std::string& Argument(const Action& action, std::size_t index)
{
    if (index >= action.Arguments.size()) {
        throw std::invalid_argument(action.Verb + " needs " + std::to_string(index + 1) + " argument(s)");
    }
    return action.Arguments[index];
}

// std::stoi throws when the text does not start with a number or the number does not fit an int;
// it ignores what follows the digits.
int Position(const Action& action)
{
    return std::stoi(Argument(action, 0));
}

}  // namespace

DesktopState::DesktopState(char32_t separator) : separator_(separator), planet_(&DefaultPreset)
{
    // FormCreate: the default planet's texts, then the factor and both scales.
    const PresetTexts texts = LoadPreset(*planet_, scales_, separator_);
    fields_.U1 = texts.U1;
    fields_.U2 = texts.U2;
    fields_.Ratio = texts.Ratio;
    fields_.Impact = texts.Impact;
    scales_.SetYFactor(1.0);
    scales_.SetYZoom(yPosition_);
    scales_.SetXZoom(xPosition_);
}

// Carries out one action on the state. "show" changes nothing here, and an unknown verb throws.
void DesktopState::Play(const Action& action)
{
    if (action.Verb == "planet") {
        ChoosePlanet(Argument(action, 0));
    } else if (action.Verb == "field") {
        // The text is stored as typed, without a check; a bad number shows up only at the next
        // ComputeAndDraw.
        Field(Argument(action, 0)) = Argument(action, 1);
    } else if (action.Verb == "check") {
        // Only the exact text "1" checks the box; any other text unchecks it.
        CheckBox(Argument(action, 0)) = Argument(action, 1) == "1";
    } else if (action.Verb == "yzoom") {
        // A bar raises a change only when its position really changes.
        const int position = std::clamp(Position(action), YZoomMinimum, YZoomMaximum);
        if (position != yPosition_) {
            yPosition_ = position;
            // The scale must be set before drawing, because ComputeAndDraw reads scales_.
            scales_.SetYZoom(position);
            ComputeAndDraw();
        }
    } else if (action.Verb == "xzoom") {
        const int position = std::clamp(Position(action), XZoomMinimum, XZoomMaximum);
        if (position != xPosition_) {
            xPosition_ = position;
            scales_.SetXZoom(position);
            ComputeAndDraw();
        }
    } else if (action.Verb == "compute") {
        ComputeAndDraw();
    } else if (action.Verb == "clear") {
        surface_.ClearPlot();
    } else if (action.Verb != "show") {
        throw std::invalid_argument("unknown action " + action.Verb);
    }
}

void DesktopState::ChoosePlanet(const std::string& radioButton)
{
    const auto presets = PlanetPresets;
    const auto row = std::ranges::find(presets, radioButton, &PlanetPreset::RadioButton);
    if (row == presets.end()) {
        throw std::invalid_argument("no planet " + radioButton);
    }
    // A click on the planet that is checked already does nothing.
    if (&*row == planet_) {
        return;
    }
    planet_ = &*row;
    const PresetTexts texts = LoadPreset(*planet_, scales_, separator_);
    fields_.U1 = texts.U1;
    fields_.U2 = texts.U2;
    fields_.Ratio = texts.Ratio;
    fields_.Impact = texts.Impact;
    // The losses were those of the previous planet. The plot is left as it is until an action that
    // draws or clears it.
    fields_.LimbDarkenedLoss.clear();
    fields_.UniformLoss.clear();
}

// Returns a reference so that Play can assign the new text straight into fields_.
std::string& DesktopState::Field(const std::string& edit)
{
    if (edit == "Edit3") {
        return fields_.U1;
    }
    if (edit == "Edit4") {
        return fields_.U2;
    }
    if (edit == "Edit5") {
        return fields_.Ratio;
    }
    if (edit == "Edit6") {
        return fields_.Impact;
    }
    // Edit1 and Edit2 are read-only.
    throw std::invalid_argument("no editable field " + edit);
}

bool& DesktopState::CheckBox(const std::string& box)
{
    if (box == "CheckBox1") {
        return fields_.LimbDarkened;
    }
    if (box == "CheckBox2") {
        return fields_.Uniform;
    }
    throw std::invalid_argument("no check box " + box);
}

// An Error becomes a message and the run goes on; exceptions of other types reach the caller.
void DesktopState::ComputeAndDraw()
{
    try {
        PlotContents drawn;
        // The qualifier is needed: inside the class the plain name would find this method.
        lumidip::ComputeAndDraw(surface_, scales_, fields_, separator_, drawn);
    } catch (const Error& error) {
        messages_.push_back(WithFullStop(error.what()));
    }
}

}  // namespace lumidip::web
