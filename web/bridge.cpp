// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The web page's one window, exported to JavaScript (see web/bridge.h). Every rule of the
// window is the core's; this only turns names and texts into calls, catches the face's
// faults at the edge, and hands out the picture, whose words are in the canvas's order.

#include "web/bridge.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "render/plot_surface.h"
#include "ui/handler_by_name.h"
#include "ui/json.h"
#include "ui/layout.h"
#include "ui/number_text.h"
#include "ui/window.h"

namespace {

using lumidip::PlotSurface;
using lumidip::Window;

struct Bridge {
    std::optional<Window> Form;
    std::vector<char> Arguments;
    std::string Fault;
    // What lumidip_shown() handed out last.
    std::string Shown;
    LumidipText Out{};
    LumidipPlot Plot{};
};

Bridge& State()
{
    static Bridge* bridge = new Bridge;
    return *bridge;
}

Window& Form()
{
    std::optional<Window>& form = State().Form;
    if (!form) {
        throw std::logic_error("the window has not been created yet");
    }
    return *form;
}

// Runs a call, or records its fault: the window refused what the page asked of it.
template <typename Call>
auto Guarded(Call call, decltype(call()) onFault)
{
    State().Fault.clear();
    try {
        return call();
    } catch (const std::exception& fault) {
        State().Fault = fault.what();
        return onFault;
    }
}

template <typename Call>
int Done(Call call)
{
    return Guarded(
        [&call] {
            call();
            return 0;
        },
        LUMIDIP_FAULT);
}

const LumidipText* Out(std::string_view text)
{
    LumidipText& out = State().Out;
    out = LumidipText{text.data(), static_cast<std::uint32_t>(text.size())};
    return &out;
}

// One call for all the page shows, not one for each control: a call into the module costs
// more than the few bytes each answer takes.
std::string ShownJson(const Window& form)
{
    using namespace lumidip::layout;
    std::string texts;
    std::string checked;
    std::string positions;
    std::string usable;
    const auto add = [](std::string& json, std::string_view name, const std::string& value) {
        json += (json.empty() ? "" : ",") + lumidip::JsonQuoted(name) + ":" + value;
    };
    for (const Control& control : Controls()) {
        switch (control.Kind) {
        case ControlKind::Edit:
        case ControlKind::ResultEdit:
            add(texts, control.Name, lumidip::JsonQuoted(form.Text(control.Name)));
            break;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            add(checked, control.Name, form.Checked(control.Name) ? "true" : "false");
            break;
        case ControlKind::ScrollBar:
            add(positions, control.Name, std::to_string(form.Position(control.Name)));
            break;
        case ControlKind::Panel:
            add(usable, control.Name, form.Usable(control.Name) ? "true" : "false");
            break;
        default:
            break;
        }
    }
    return "{\"texts\":{" + texts + "},\"checked\":{" + checked + "},\"positions\":{" + positions +
           "},\"usable\":{" + usable + "},\"introVisible\":" + (form.IntroVisible() ? "true" : "false") +
           ",\"focus\":" + lumidip::JsonQuoted(form.FocusTarget()) +
           ",\"errorBox\":" + lumidip::JsonQuoted(form.ErrorBoxText()) +
           ",\"description\":" + lumidip::JsonQuoted(form.PlotDescription()) + "}";
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* lumidip_arguments(std::uint32_t size)
{
    std::vector<char>& arguments = State().Arguments;
    arguments.resize(size);
    return arguments.data();
}

EMSCRIPTEN_KEEPALIVE int lumidip_form_create(std::uint32_t separator)
{
    return Done([separator] {
        const char32_t shown = separator == 0 ? lumidip::FallbackSeparator : static_cast<char32_t>(separator);
        State().Form.emplace(shown, lumidip::PixelOrder::Rgba8888).FormCreate();
    });
}

EMSCRIPTEN_KEEPALIVE int lumidip_type(const char* edit, std::uint32_t editSize, const char* text,
                                      std::uint32_t textSize)
{
    return Done([=] { Form().Type(std::string_view(edit, editSize), std::string(text, textSize)); });
}

EMSCRIPTEN_KEEPALIVE int lumidip_tick(const char* checkBox, std::uint32_t size, bool checked)
{
    return Done([=] { Form().Tick(std::string_view(checkBox, size), checked); });
}

EMSCRIPTEN_KEEPALIVE int lumidip_click(const char* control, std::uint32_t size)
{
    return Done([=] { lumidip::Click(Form(), std::string_view(control, size)); });
}

EMSCRIPTEN_KEEPALIVE int lumidip_change(const char* scrollBar, std::uint32_t size, int position)
{
    return Done([=] { lumidip::Change(Form(), std::string_view(scrollBar, size), position); });
}

EMSCRIPTEN_KEEPALIVE int lumidip_button6_click()
{
    return Guarded([] { return static_cast<int>(Form().Button6Click()); }, LUMIDIP_FAULT);
}

EMSCRIPTEN_KEEPALIVE int lumidip_button2_click()
{
    return Guarded([] { return static_cast<int>(Form().Button2Click()); }, LUMIDIP_FAULT);
}

EMSCRIPTEN_KEEPALIVE int lumidip_clipboard_refused()
{
    return Done([] { Form().ClipboardRefused(); });
}

EMSCRIPTEN_KEEPALIVE const LumidipText* lumidip_shown()
{
    return Guarded(
        [] {
            State().Shown = ShownJson(Form());
            return Out(State().Shown);
        },
        static_cast<const LumidipText*>(nullptr));
}

EMSCRIPTEN_KEEPALIVE const LumidipPlot* lumidip_plot()
{
    return Guarded(
        []() -> const LumidipPlot* {
            PlotSurface& surface = Form().Surface();
            const lumidip::PixelRegion changed = surface.ChangedRegion();
            surface.Shown();
            if (changed.Empty()) {
                return nullptr;
            }
            LumidipPlot& plot = State().Plot;
            plot = LumidipPlot{surface.Bits(), changed.Left, changed.Top, changed.Right - changed.Left,
                               changed.Bottom - changed.Top};
            return &plot;
        },
        static_cast<const LumidipPlot*>(nullptr));
}

EMSCRIPTEN_KEEPALIVE const LumidipText* lumidip_fault()
{
    return Out(State().Fault);
}

}  // extern "C"
