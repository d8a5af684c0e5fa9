// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string>
#include <vector>

#include "model/presets.h"
#include "render/plot_surface.h"
#include "render/zoom_scales.h"
#include "tests/web/reference/action_script.h"
#include "ui/compute_command.h"

namespace lumidip::web {

// What the desktop window holds, run by the same core calls its handlers make, without
// Qt: start-up, the planet choice, the zoom bars, compute and clear. The error boxes
// become the list of messages shown, each with the full stop the box appends.
class DesktopState {
public:
    explicit DesktopState(char32_t separator);

    // Throws std::invalid_argument for an action the window has no control for.
    void Play(const Action& action);

    const PlanetPreset& Planet() const { return *planet_; }
    const CommandFields& Fields() const { return fields_; }
    int YPosition() const { return yPosition_; }
    int XPosition() const { return xPosition_; }
    PlotSurface& Surface() { return surface_; }
    const std::vector<std::string>& Messages() const { return messages_; }
    void ForgetMessages() { messages_.clear(); }

private:
    void ChoosePlanet(const std::string& radioButton);
    std::string& Field(const std::string& edit);
    bool& CheckBox(const std::string& box);
    void ComputeAndDraw();

    char32_t separator_;
    const PlanetPreset* planet_ = nullptr;
    ZoomScales scales_;
    int yPosition_ = 60;
    int xPosition_ = 55;
    CommandFields fields_;
    PlotSurface surface_;
    std::vector<std::string> messages_;
};

}  // namespace lumidip::web
