// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The web page's one window, exported to JavaScript (see web/bridge.h). Every rule of the
// window is the core's; this only turns names and texts into calls, catches the face's
// faults at the edge, and hands out the canvas's pixels in the order the browser wants.

#include "web/bridge.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "render/plot_surface.h"
#include "ui/handler_by_name.h"
#include "ui/window.h"

namespace {

using lumidip::PlotSurface;
using lumidip::Window;

struct Bridge {
    std::optional<Window> Form;
    bool PlotChanged = true;
    std::vector<char> Arguments;
    std::string Fault;
    // The text handed out last; the window's own texts are handed out in place.
    std::string Copy;
    LumidipText Out{};
    // The surface as the canvas wants it: bytes red, green, blue, alpha.
    std::array<std::uint32_t, std::size_t{PlotSurface::Width} * PlotSurface::Height> Canvas{};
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

// For a text the window builds on request rather than holds.
const LumidipText* OutCopy(std::string text)
{
    State().Copy = std::move(text);
    return Out(State().Copy);
}

template <typename Call>
const LumidipText* TextOf(Call call)
{
    return Guarded([&call] { return call(); }, static_cast<const LumidipText*>(nullptr));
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
        Bridge& bridge = State();
        Window& form = bridge.Form.emplace(static_cast<char32_t>(separator));
        bridge.PlotChanged = true;
        form.Surface().SetChangeHandler([&bridge] { bridge.PlotChanged = true; });
        form.FormCreate();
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

EMSCRIPTEN_KEEPALIVE const LumidipText* lumidip_text(const char* edit, std::uint32_t size)
{
    return TextOf([=] { return Out(Form().Text(std::string_view(edit, size))); });
}

EMSCRIPTEN_KEEPALIVE int lumidip_checked(const char* control, std::uint32_t size)
{
    return Guarded([=] { return Form().Checked(std::string_view(control, size)) ? 1 : 0; }, LUMIDIP_FAULT);
}

EMSCRIPTEN_KEEPALIVE int lumidip_position(const char* scrollBar, std::uint32_t size)
{
    return Guarded([=] { return Form().Position(std::string_view(scrollBar, size)); }, LUMIDIP_FAULT);
}

EMSCRIPTEN_KEEPALIVE int lumidip_usable(const char* control, std::uint32_t size)
{
    return Guarded([=] { return Form().Usable(std::string_view(control, size)) ? 1 : 0; }, LUMIDIP_FAULT);
}

EMSCRIPTEN_KEEPALIVE int lumidip_intro_visible()
{
    return Guarded([] { return Form().IntroVisible() ? 1 : 0; }, LUMIDIP_FAULT);
}

EMSCRIPTEN_KEEPALIVE const LumidipText* lumidip_focus_target()
{
    return TextOf([] { return Out(Form().FocusTarget()); });
}

EMSCRIPTEN_KEEPALIVE const LumidipText* lumidip_error_box_text()
{
    return TextOf([] { return Out(Form().ErrorBoxText()); });
}

EMSCRIPTEN_KEEPALIVE const LumidipText* lumidip_plot_description()
{
    return TextOf([] { return OutCopy(Form().PlotDescription()); });
}

// An empty plot area shows the white of the panel behind it.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* lumidip_canvas_pixels()
{
    return Guarded(
        []() -> const std::uint32_t* {
            Window& form = Form();
            Bridge& bridge = State();
            if (!bridge.PlotChanged) {
                return nullptr;
            }
            bridge.PlotChanged = false;
            form.Surface().Shown();
            const std::uint32_t* words = form.Surface().Bits();
            if (words == nullptr) {
                bridge.Canvas.fill(0xFFFFFFFFu);
                return bridge.Canvas.data();
            }
            // 0xFFRRGGBB becomes 0xFFBBGGRR, which a little-endian memory holds as R, G, B, A.
            for (std::size_t i = 0; i < bridge.Canvas.size(); ++i) {
                const std::uint32_t w = words[i];
                bridge.Canvas[i] = (w & 0xFF00FF00u) | ((w >> 16) & 0xFFu) | ((w & 0xFFu) << 16);
            }
            return bridge.Canvas.data();
        },
        static_cast<const std::uint32_t*>(nullptr));
}

EMSCRIPTEN_KEEPALIVE const LumidipText* lumidip_fault()
{
    return Out(State().Fault);
}

}  // extern "C"
