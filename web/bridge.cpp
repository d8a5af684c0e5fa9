// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The web page's window state and its commands: what TForm1 owns and does on the desktop,
// without the controls, which are the page's. The page calls these C functions from
// JavaScript (web/core_bridge.js). Texts cross as UTF-8 bytes with their length, so a
// field may hold any character. Every handler catches the program's errors here and
// returns the error box's text, or an empty text when it succeeded.

#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "model/error.h"
#include "ui/preset_texts.h"
#include "render/plot_surface.h"
#include "render/zoom_scales.h"
#include "ui/compute_command.h"
#include "ui/plot_description.h"

namespace {

using lumidip::CommandFields;
using lumidip::PlotSurface;

// Read by JavaScript as two 32-bit words: where the bytes are and how many.
struct Text {
    const char* Data;
    std::uint32_t Size;
};

struct Window {
    char32_t Separator = U',';
    lumidip::ZoomScales Scales;
    PlotSurface Surface;
    // The six edit fields; the page writes them before a command and reads them after.
    CommandFields Fields;
    // What the plot shows, for its accessible description, and the bars' positions it
    // names.
    lumidip::PlotContents Plot;
    int YZoom = 0;
    int XZoom = 0;
    std::string Message;
    bool PlotChanged = true;
    // The surface as the canvas wants it: bytes red, green, blue, alpha.
    std::array<std::uint32_t, std::size_t{PlotSurface::Width} * PlotSurface::Height> Canvas;
};

Window& Form()
{
    static Window* window = [] {
        auto* created = new Window;
        created->Surface.SetChangeHandler([created] { created->PlotChanged = true; });
        return created;
    }();
    return *window;
}

const Text* Out(std::string_view text)
{
    static Text out;
    out = Text{text.data(), static_cast<std::uint32_t>(text.size())};
    return &out;
}

template <typename Handler>
const Text* Guarded(Handler handler)
{
    Window& form = Form();
    form.Message.clear();
    try {
        handler(form);
    } catch (const std::exception& error) {
        form.Message = lumidip::WithFullStop(error.what());
    }
    return Out(form.Message);
}

std::string* Field(int edit)
{
    CommandFields& fields = Form().Fields;
    switch (edit) {
    case 1:
        return &fields.LimbDarkenedLoss;
    case 2:
        return &fields.UniformLoss;
    case 3:
        return &fields.U1;
    case 4:
        return &fields.U2;
    case 5:
        return &fields.Ratio;
    case 6:
        return &fields.Impact;
    default:
        return nullptr;
    }
}

void WritePreset(Window& form, const lumidip::PlanetPreset& row)
{
    lumidip::PresetTexts texts = lumidip::LoadPreset(row, form.Scales, form.Separator);
    form.Fields.U1 = std::move(texts.U1);
    form.Fields.U2 = std::move(texts.U2);
    form.Fields.Ratio = std::move(texts.Ratio);
    form.Fields.Impact = std::move(texts.Impact);
}

void ComputeAndDraw(Window& form, bool limbDarkened, bool uniform)
{
    form.Fields.LimbDarkened = limbDarkened;
    form.Fields.Uniform = uniform;
    lumidip::ComputeAndDraw(form.Surface, form.Scales, form.Fields, form.Separator, form.Plot);
}

}  // namespace

extern "C" {

// FormCreate: the default planet's texts in Edit3 … Edit6, then the scales from the bars.
EMSCRIPTEN_KEEPALIVE void lumidip_form_create(std::uint32_t separator, int yPosition, int xPosition)
{
    Window& form = Form();
    form.Separator = static_cast<char32_t>(separator);
    WritePreset(form, lumidip::DefaultPreset);
    // Start-up sets the factor itself, whatever the default planet carries.
    form.Scales.SetYFactor(1.0);
    form.Scales.SetYZoom(yPosition);
    form.Scales.SetXZoom(xPosition);
    form.YZoom = yPosition;
    form.XZoom = xPosition;
}

// Room for the text of EditN (1 … 6), which the page then fills with its UTF-8 bytes.
EMSCRIPTEN_KEEPALIVE char* lumidip_field_buffer(int edit, std::uint32_t size)
{
    std::string* field = Field(edit);
    if (field == nullptr) {
        return nullptr;
    }
    field->resize(size);
    return field->data();
}

EMSCRIPTEN_KEEPALIVE const Text* lumidip_field(int edit)
{
    const std::string* field = Field(edit);
    return Out(field == nullptr ? std::string_view() : std::string_view(*field));
}

EMSCRIPTEN_KEEPALIVE const Text* lumidip_button1_click(bool limbDarkened, bool uniform)
{
    return Guarded([&](Window& form) { ComputeAndDraw(form, limbDarkened, uniform); });
}

EMSCRIPTEN_KEEPALIVE const Text* lumidip_button4_click()
{
    return Guarded([](Window& form) {
        form.Surface.ClearPlot();
        form.Plot = {};
    });
}

// The new scale is stored before the redraw, so it stays even when the redraw fails.
EMSCRIPTEN_KEEPALIVE const Text* lumidip_scroll_bar1_change(int position, bool limbDarkened, bool uniform)
{
    return Guarded([&](Window& form) {
        form.Scales.SetYZoom(position);
        form.YZoom = position;
        ComputeAndDraw(form, limbDarkened, uniform);
    });
}

EMSCRIPTEN_KEEPALIVE const Text* lumidip_scroll_bar2_change(int position, bool limbDarkened, bool uniform)
{
    return Guarded([&](Window& form) {
        form.Scales.SetXZoom(position);
        form.XZoom = position;
        ComputeAndDraw(form, limbDarkened, uniform);
    });
}

// RadioButtonNClick for the planet in row `row` of the table: Edit3 … Edit6 get its
// texts, the results are emptied, the plot stays.
EMSCRIPTEN_KEEPALIVE const Text* lumidip_radio_button_click(int row)
{
    return Guarded([row](Window& form) {
        WritePreset(form, lumidip::PlanetPresets[static_cast<std::size_t>(row)]);
        form.Fields.LimbDarkenedLoss.clear();
        form.Fields.UniformLoss.clear();
    });
}

EMSCRIPTEN_KEEPALIVE int lumidip_planet_count()
{
    return static_cast<int>(lumidip::PlanetPresets.size());
}

// The designer name of the row's radio button.
EMSCRIPTEN_KEEPALIVE const Text* lumidip_planet_button(int row)
{
    return Out(lumidip::PlanetPresets[static_cast<std::size_t>(row)].RadioButton);
}

EMSCRIPTEN_KEEPALIVE const Text* lumidip_planet_caption(int row)
{
    return Out(lumidip::PlanetPresets[static_cast<std::size_t>(row)].Caption);
}

// The plot's accessible description, as the desktop gives it, after the last command on
// the plot, a failed one included.
EMSCRIPTEN_KEEPALIVE const Text* lumidip_plot_description()
{
    static std::string description;
    const Window& form = Form();
    description = lumidip::DescribePlot(form.Plot, form.YZoom, form.XZoom);
    return Out(description);
}

EMSCRIPTEN_KEEPALIVE bool lumidip_plot_empty()
{
    return Form().Surface.Empty();
}

// The canvas's pixels, or nullptr when they have not changed since the last call. An
// empty plot area shows the white of the panel behind it.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* lumidip_canvas_pixels()
{
    Window& form = Form();
    if (!form.PlotChanged) {
        return nullptr;
    }
    form.PlotChanged = false;
    form.Surface.Shown();
    const std::uint32_t* words = form.Surface.Bits();
    if (words == nullptr) {
        form.Canvas.fill(0xFFFFFFFFu);
        return form.Canvas.data();
    }
    // 0xFFRRGGBB becomes 0xFFBBGGRR, which a little-endian memory holds as R, G, B, A.
    for (std::size_t i = 0; i < form.Canvas.size(); ++i) {
        const std::uint32_t w = words[i];
        form.Canvas[i] = (w & 0xFF00FF00u) | ((w >> 16) & 0xFFu) | ((w & 0xFFu) << 16);
    }
    return form.Canvas.data();
}

// The error box's text when the browser will not take the picture.
EMSCRIPTEN_KEEPALIVE const Text* lumidip_clipboard_message()
{
    static const std::string message = lumidip::WithFullStop(lumidip::message::ClipboardUnavailable);
    return Out(message);
}

}  // extern "C"
