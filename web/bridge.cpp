// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The web page's one window, exported to JavaScript (see web/bridge.h). Every rule of the
// window is the core's; this only turns names and texts into calls, catches the face's
// faults at the edge, and hands out the picture, whose words are in the canvas's order.

#include "web/bridge.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "render/curve_sound.h"
#include "render/plot_surface.h"
#include "render/scaled_plot.h"
#include "ui/number_text.h"
#include "ui/snapshot.h"
#include "ui/window.h"

namespace {

using lumidip::PlotSurface;
using lumidip::Window;

struct Bridge {
    std::optional<Window> Form;
    std::vector<char> Arguments;
    std::string Fault;
    // What lumidip_shown() and lumidip_record() handed out last.
    std::string Shown;
    std::string Record;
    LumidipText Out{};
    LumidipPlot Plot{};
    // The picture at the size the page shows, where that is not the surface's, and the
    // size lumidip_plot() was last asked for.
    lumidip::ScaledPlot Scaled{lumidip::PixelOrder::Rgba8888};
    std::int32_t PlotWidth = PlotSurface::Width;
    std::int32_t PlotHeight = PlotSurface::Height;
    LumidipSound Sound{};
    std::vector<float> SoundFloats;
};

Bridge& State()
{
    // Made on first use and never deleted, so no destructor at exit takes away memory the page
    // still points to.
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

// The tests' way to make a call fail once it has done its work, as WebKit's fault does or a
// memory that will not grow: the page's global LumidipTrap, which a test sets, says when
// and how (true traps, 'grow' takes memory until the memory is refused).
enum class Due { Nothing, Trap, Growth };

#ifdef LUMIDIP_TRAP_HOOK
EM_JS(int, lumidip_trap_due, (), {
    const due = globalThis.LumidipTrap !== undefined && globalThis.LumidipTrap.due();
    return due === 'grow' ? 2 : due ? 1 : 0;
});
#endif

Due WhatIsDue()
{
#ifdef LUMIDIP_TRAP_HOOK
    return static_cast<Due>(lumidip_trap_due());
#else
    return Due::Nothing;
#endif
}

// A megabyte at a time, as a plot of many pixels takes it, until the memory will not grow
// and the allocation throws. Kept where the compiler cannot see them unused and leave them out.
void GrowIfDue([[maybe_unused]] Due due)
{
#ifdef LUMIDIP_TRAP_HOOK
    static auto* taken = new std::vector<std::vector<char>>;
    while (due == Due::Growth) {
        taken->emplace_back(std::size_t{1} << 20);
    }
#endif
}

// Runs a call, or records its fault: the window refused what the page asked of it.
template <typename Call>
auto Unhooked(Call call, decltype(call()) onFault)
{
    State().Fault.clear();
    try {
        return call();
    } catch (const std::bad_alloc&) {
        // The memory would not grow: the window is left wherever the allocation failed, and
        // the page is to replace this instance, as after any other trap.
        __builtin_trap();
    } catch (const std::exception& fault) {
        State().Fault = fault.what();
        return onFault;
    }
}

// The page's calls into the window; the record's two are recovery, which a test's trap spares.
template <typename Call>
auto Guarded(Call call, decltype(call()) onFault)
{
    const Due due = WhatIsDue();
    auto result = Unhooked(
        [&call, due] {
            auto done = call();
            GrowIfDue(due);
            return done;
        },
        onFault);
    if (due == Due::Trap) {
        __builtin_trap();
    }
    return result;
}

template <typename Call>
int Done(Call call)
{
    // For calls without an answer of their own: 0 when they went through, LUMIDIP_FAULT when they
    // threw.
    return Guarded(
        [&call] {
            call();
            return 0;
        },
        LUMIDIP_FAULT);
}

char32_t SeparatorOf(std::uint32_t separator)
{
    return separator == 0 ? lumidip::FallbackSeparator : static_cast<char32_t>(separator);
}

const LumidipText* Out(std::string_view text)
{
    LumidipText& out = State().Out;
    // Holds only an address and a length, so the characters must belong to something that outlives
    // the call, such as a string in State().
    out = LumidipText{text.data(), static_cast<std::uint32_t>(text.size())};
    return &out;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* lumidip_arguments(std::uint32_t size)
{
    std::vector<char>& arguments = State().Arguments;
    // Growing may move the buffer and make an earlier address stale, so one request has to cover
    // all the strings of a call.
    arguments.resize(size);
    return arguments.data();
}

EMSCRIPTEN_KEEPALIVE int lumidip_form_create(std::uint32_t separator)
{
    return Done([separator] {
        State().Form.emplace(SeparatorOf(separator), lumidip::PixelOrder::Rgba8888).FormCreate();
    });
}

EMSCRIPTEN_KEEPALIVE int lumidip_type(const char* edit, std::uint32_t editSize, const char* text,
                                      std::uint32_t textSize)
{
    // The text is copied because the window keeps it, while the name is only looked at during the
    // call.
    return Done([=] { Form().Type(std::string_view(edit, editSize), std::string(text, textSize)); });
}

EMSCRIPTEN_KEEPALIVE int lumidip_tick(const char* checkBox, std::uint32_t size, bool checked)
{
    return Done([=] { Form().Tick(std::string_view(checkBox, size), checked); });
}

EMSCRIPTEN_KEEPALIVE int lumidip_click(const char* control, std::uint32_t size)
{
    return Guarded([=] { return static_cast<int>(Form().Click(std::string_view(control, size))); },
                   LUMIDIP_FAULT);
}

EMSCRIPTEN_KEEPALIVE int lumidip_change(const char* scrollBar, std::uint32_t size, int position)
{
    return Done([=] { Form().Change(std::string_view(scrollBar, size), position); });
}

EMSCRIPTEN_KEEPALIVE int lumidip_key(const char* control, std::uint32_t controlSize, const char* key,
                                     std::uint32_t keySize, bool repeated)
{
    return Guarded(
        [=] {
            return static_cast<int>(
                Form().Key(std::string_view(control, controlSize), std::string_view(key, keySize), repeated));
        },
        LUMIDIP_FAULT);
}

EMSCRIPTEN_KEEPALIVE int lumidip_takes_key(const char* control, std::uint32_t controlSize, const char* key,
                                           std::uint32_t keySize)
{
    return Guarded(
        [=] {
            return Form().TakesKey(std::string_view(control, controlSize), std::string_view(key, keySize)) ? 1 : 0;
        },
        LUMIDIP_FAULT);
}

EMSCRIPTEN_KEEPALIVE int lumidip_sound_ended()
{
    return Done([] { Form().SoundEnded(); });
}

EMSCRIPTEN_KEEPALIVE int lumidip_sound_refused()
{
    return Done([] { Form().SoundRefused(); });
}

EMSCRIPTEN_KEEPALIVE const LumidipSound* lumidip_sound()
{
    return Guarded(
        [] {
            const std::vector<std::int16_t>& samples = Form().Sound();
            // Turned into floats here, where it takes a fraction of what a script's loop takes.
            std::vector<float>& floats = State().SoundFloats;
            floats.resize(samples.size());
            // Maps the samples to the range from -1 to just under 1: -32768 becomes -1.0 and 16384
            // becomes 0.5.
            std::transform(samples.begin(), samples.end(), floats.begin(),
                           [](std::int16_t sample) { return static_cast<float>(sample) / 32768.0F; });
            LumidipSound& sound = State().Sound;
            sound = LumidipSound{samples.data(), static_cast<std::uint32_t>(samples.size()), lumidip::SoundRate,
                                 floats.data()};
            // The cast makes the lambda's type the const pointer that Guarded also takes as its
            // fault value.
            return static_cast<const LumidipSound*>(&sound);
        },
        static_cast<const LumidipSound*>(nullptr));
}

EMSCRIPTEN_KEEPALIVE int lumidip_wheel(const char* scrollBar, std::uint32_t size, double notches)
{
    return Done([=] { Form().Wheel(std::string_view(scrollBar, size), notches); });
}

EMSCRIPTEN_KEEPALIVE int lumidip_clipboard_refused()
{
    return Done([] { Form().ClipboardRefused(); });
}

EMSCRIPTEN_KEEPALIVE const LumidipText* lumidip_shown()
{
    return Guarded(
        [] {
            // Stored in State() before Out points at it; a temporary string would be gone when the
            // call returns.
            State().Shown = lumidip::SnapshotJson(lumidip::SnapshotOf(Form()));
            return Out(State().Shown);
        },
        static_cast<const LumidipText*>(nullptr));
}

EMSCRIPTEN_KEEPALIVE const LumidipPlot* lumidip_plot(std::int32_t width, std::int32_t height)
{
    return Guarded(
        [=]() -> const LumidipPlot* {
            Bridge& state = State();
            PlotSurface& surface = Form().Surface();
            const bool resized = width != state.PlotWidth || height != state.PlotHeight;
            state.PlotWidth = width;
            state.PlotHeight = height;
            const lumidip::PixelRegion changed = surface.ChangedRegion();
            surface.Shown();
            if (width == PlotSurface::Width && height == PlotSurface::Height && !resized) {
                if (changed.Empty()) {
                    return nullptr;
                }
                state.Plot = LumidipPlot{surface.Bits(), changed.Left, changed.Top, changed.Right - changed.Left,
                                         changed.Bottom - changed.Top};
                return &state.Plot;
            }
            if (changed.Empty() && !resized) {
                return nullptr;
            }
            const std::uint32_t* pixels = surface.Bits();
            if (pixels != nullptr && (width != PlotSurface::Width || height != PlotSurface::Height)) {
                state.Scaled.Draw(width, height, Form().Curves());
                pixels = state.Scaled.Words();
            }
            state.Plot = LumidipPlot{pixels, 0, 0, std::max(width, 0), std::max(height, 0)};
            return &state.Plot;
        },
        static_cast<const LumidipPlot*>(nullptr));
}

EMSCRIPTEN_KEEPALIVE const LumidipPlot* lumidip_clipboard_picture()
{
    return Guarded(
        []() -> const LumidipPlot* {
            LumidipPlot& plot = State().Plot;
            plot = LumidipPlot{Form().Surface().Bits(), 0, 0, PlotSurface::Width, PlotSurface::Height};
            return &plot;
        },
        static_cast<const LumidipPlot*>(nullptr));
}

EMSCRIPTEN_KEEPALIVE const LumidipText* lumidip_fault()
{
    // Does not use Guarded, which would clear the very message being asked for.
    return Out(State().Fault);
}

EMSCRIPTEN_KEEPALIVE const LumidipText* lumidip_record()
{
    return Unhooked(
        [] {
            State().Record = Form().Record();
            return Out(State().Record);
        },
        static_cast<const LumidipText*>(nullptr));
}

EMSCRIPTEN_KEEPALIVE int lumidip_restore(std::uint32_t separator, const char* record, std::uint32_t size)
{
    return Unhooked(
        [=] {
            State().Form.emplace(
                Window::Restored(std::string_view(record, size), SeparatorOf(separator), lumidip::PixelOrder::Rgba8888));
            return 0;
        },
        LUMIDIP_FAULT);
}

}  // extern "C"
